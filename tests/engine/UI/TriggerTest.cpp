/*
 * Checks which pairs of 2D areas count as touching and which trigger events they send. The tests
 * lay areas out on the fixture's canvas, step the host so that physics sees their positions, then
 * ask Physics2D::IsTouching or read a journal written by EventProbe components. The table tests
 * build a new scene for each row, so areas of one row can't meet those of the next.
 */
#include "UIFixture.h"

namespace uitest {
namespace {

// Two areas on the canvas, the moving one with a body; rows place, turn and flag them.
class TriggerTest : public UITest {
 protected:
  enum class Shape { Circle, Box };
  // `size` is the full width for both shapes, so a circle gets half of it as radius and a circle
  // and a box of equal size span the same width.
  Collider2D* Area(GameObject* go, Shape shape, float size) {
    if (shape == Shape::Circle) {
      auto* c = go->AddComponent<CircleCollider2D>();
      c->Radius = size / 2;
      return c;
    }
    auto* b = go->AddComponent<BoxCollider2D>();
    b->Size = {size, size};
    return b;
  }
};

TEST_F(TriggerTest, ShapesMeetWhereTheyOverlap) {
  struct Row {
    const char* Case;
    Shape Fixed, Moving;
    Vector2 MovingAt;  // canvas units from the fixed area's centre; both are 100 across
    float MovingTurn;  // degrees
    bool Touching;
  };
  // Touching needs real overlap: two circles of radius 50 meet at distance 99 but not at 100. For
  // the box corner at (50, 50), a circle at (90, 90) is 56.6 away and misses, while one at (80,
  // 80) is 42.4 away and hits. A box turned by 45° reaches 70.7 along x, so at 115 its tip is at
  // 44.3, inside the fixed box's edge at 50.
  const Row rows[] = {
      {"circles overlapping", Shape::Circle, Shape::Circle, {99, 0}, 0, true},
      {"circles just touching", Shape::Circle, Shape::Circle, {100, 0}, 0, false},
      {"circle near a box corner", Shape::Box, Shape::Circle, {90, 90}, 0, false},
      {"circle over a box corner", Shape::Box, Shape::Circle, {80, 80}, 0, true},
      {"circle over a box edge", Shape::Box, Shape::Circle, {95, 30}, 0, true},
      {"boxes side by side", Shape::Box, Shape::Box, {100, 0}, 0, false},
      {"turned box reaching over", Shape::Box, Shape::Box, {115, 0}, 45, true},
      {"turned box diagonal gap", Shape::Box, Shape::Box, {105, 105}, 45, false},
      {"turned box edge over a corner", Shape::Box, Shape::Box, {85, 85}, 45, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Case);
    // Resets the scene and rebuilds cameras and canvas; without it the areas of earlier rows would
    // still be there.
    SetUp();
    GameObject* fixed = Element("Zone", {.SizeDelta = {100, 100}});
    GameObject* moving = Element("Needle", {.AnchoredPosition = r.MovingAt, .SizeDelta = {100, 100}});
    moving->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, r.MovingTurn));
    Collider2D* a = Area(fixed, r.Fixed, 100);
    Collider2D* b = Area(moving, r.Moving, 100);
    // IsTrigger isn't set in this test, so the touching rows count on new areas being triggers by
    // default.
    moving->AddComponent<Rigidbody2D>();
    host.Step();
    EXPECT_EQ(Physics2D::IsTouching(a, b), r.Touching);
  }
}

TEST_F(TriggerTest, PairsNeedATriggerAndOneBody) {
  struct Row {
    const char* Case;
    bool FirstTrigger, SecondTrigger;
    int Bodies;  // 0 none, 1 on the second, 2 one shared by both
    bool Touching;
  };
  // The circles are 20 apart with radius 50 and thus overlap in all four rows; only the flags and
  // bodies decide the result.
  const Row rows[] = {
      {"trigger and body", true, false, 1, true},
      {"no trigger", false, false, 1, false},
      {"no body", true, true, 0, false},
      {"both on one body", true, true, 2, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Case);
    SetUp();
    GameObject* group = Element("Group", {.SizeDelta = {300, 300}});
    GameObject* first = Element("First", {.SizeDelta = {100, 100}}, group);
    GameObject* second = Element("Second", {.AnchoredPosition = {20, 0}, .SizeDelta = {100, 100}}, group);
    Collider2D* a = Area(first, Shape::Circle, 100);
    Collider2D* b = Area(second, Shape::Circle, 100);
    a->IsTrigger = r.FirstTrigger;
    b->IsTrigger = r.SecondTrigger;
    if (r.Bodies == 1) second->AddComponent<Rigidbody2D>();
    // A body on the parent takes in both child areas, and two areas of the same body don't form a
    // pair even when both are triggers.
    if (r.Bodies == 2) group->AddComponent<Rigidbody2D>();
    host.Step();
    EXPECT_EQ(Physics2D::IsTouching(a, b), r.Touching);
  }
}

// The result screen's needle swings over the multiplier zones; each zone it enters is heard
// once by both, and a zone hidden under the needle goes quietly.
TEST_F(TriggerTest, NeedleHearsEachZoneOnceAndBothSidesHear) {
  std::vector<std::string> journal;
  // The zones span -295..-105, -95..95 and 105..295, leaving gaps of 10 between them.
  for (int i = 0; i < 3; ++i) {
    GameObject* zone = Element("Zone" + std::to_string(i), {.AnchoredPosition = {-200.0f + 200 * i, 0},
                                                            .SizeDelta = {190, 100}});
    Area(zone, Shape::Box, 190);
    zone->AddComponent<EventProbe>(&journal, zone->Name);
  }
  // Starts well to the left of Zone0, so the first frame holds no contact.
  GameObject* needle = Element("Needle", {.AnchoredPosition = {-400, 0}, .SizeDelta = {10, 10}});
  Area(needle, Shape::Circle, 10);
  needle->AddComponent<Rigidbody2D>();
  needle->AddComponent<EventProbe>(&journal, "Needle");
  auto* rt = RectTransform::Of(needle);
  // Steps of 25 are far shorter than a zone, so none is skipped. With a radius of 5 the needle
  // only meets the edge of Zone1 at x = -100, enters it at -75 and has left it at 100.
  for (float x = -400; x <= 400; x += 25) {
    rt->SetAnchoredPosition({x, 0});
    host.Step();
  }
  std::vector<std::string> needleHeard;
  for (const auto& e : journal)
    if (e.rfind("Needle:TriggerEnter", 0) == 0) needleHeard.push_back(e);
  // Comparing the whole list in order catches a repeated entry as well as a missing or misplaced
  // one.
  EXPECT_EQ(needleHeard, (std::vector<std::string>{"Needle:TriggerEnter Zone0", "Needle:TriggerEnter Zone1",
                                                   "Needle:TriggerEnter Zone2"}));
  // The zone's own probe must hear the needle too, with one enter and one exit for the whole
  // sweep.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone1:TriggerEnter Needle"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone1:TriggerExit Needle"), 1);
}

}  // namespace
}  // namespace uitest
