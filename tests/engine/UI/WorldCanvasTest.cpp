/*
 * Checks canvases that hang in the world: where their images land, what is left out, which camera
 * views them and in what order they draw. The fixture adds one small tilted panel to the UITest
 * scene; tests put images on it with Bar, gather the result with Drawn, and compare corners with
 * points that WorldAt works out from the same position and turn. World canvases come from
 * UIDrawList::CollectWorld as a list apart from the screen items, one entry per canvas with
 * something to draw.
 */
#include "UIFixture.h"

namespace uitest {
namespace {

// Points in the world agree to a micrometre.
::testing::AssertionResult Near3(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  // The tolerance bounds the straight-line distance between the points, not the axes one by one.
  if (Vector3::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// A 200 × 30 world canvas at scale 0.01 (a 2 × 0.3 m panel), tilted 60° towards a camera
// above it and turned 30° about y, hanging at (1, 2, 3): the robot's energy bar set-up.
class WorldCanvasTest : public UITest {
 protected:
  // The base SetUp must run first: it resets the scene, which would take the panel with it, and
  // creates the cameras that these tests compare with.
  void SetUp() override {
    UITest::SetUp();
    Panel = GameObject::Create("InfoUI");
    Transform* t = Panel->GetTransform();
    t->SetPosition(kAt);
    t->SetRotation(kTurn);
    t->SetLocalScale({0.01f, 0.01f, 0.01f});
    World = Panel->AddComponent<Canvas>(CanvasRenderMode::WorldSpace);
    // A world canvas takes its size from this rectangle and not from the window, so its units stay
    // 200 × 30 whatever the screen.
    RectTransform::Of(Panel)->SetSizeDelta({200, 30});
  }

  // The world point of a canvas point given from the canvas centre, in canvas units.
  Vector3 WorldAt(Vector2 fromCentre) const { return kAt + kTurn * (Vector3{fromCentre.x, fromCentre.y, 0} * 0.01f); }

  // `parent` falls back to the panel when null, so bars go on the world canvas unless told
  // otherwise.
  GameObject* Bar(const std::string& name, const RectTransform::Layout& layout, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, (parent ? parent : Panel)->GetTransform());
    RectTransform::Of(go)->SetLayout(layout);
    go->AddComponent<Image>();
    return go;
  }

  // Gathers anew on each call, so a test can change an image and look again without stepping a
  // frame.
  std::vector<UIWorldCanvas> Drawn() {
    std::vector<UIWorldCanvas> out;
    UIDrawList::CollectWorld(out);
    return out;
  }

  // SetUp places the panel with these two values and WorldAt computes from them, so expected
  // points don't depend on the transform being tested.
  const Vector3 kAt{1, 2, 3};
  const Quaternion kTurn = Quaternion::Euler(60, 30, 0);
  GameObject* Panel = nullptr;
  Canvas* World = nullptr;
};

TEST_F(WorldCanvasTest, ImagesSitOnTheTiltedScaledPlaneAtTheirLayout) {
  struct Row {
    const char* Case;
    RectTransform::Layout Layout;
    // Bottom-left and top-right corners from the canvas centre, in canvas units.
    Vector2 Min, Max;
  };
  // The canvas spans -100..100 by -15..15 about its centre. The second box is centred at (40, 5)
  // with half-size (30, 5), giving x 10..70 and y 0..10. The third starts 4 units in from the left
  // edge: -100 + 4 = -96, and -96 + 180 = 84.
  const Row rows[] = {
      {"stretched over the whole canvas", {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}},
       {-100, -15}, {100, 15}},
      {"a box right of the centre", {.AnchoredPosition = {40, 5}, .SizeDelta = {60, 10}}, {10, 0}, {70, 10}},
      {"pinned to the left edge by its pivot",
       {.AnchorMin = {0, 0.5f}, .AnchorMax = {0, 0.5f}, .Pivot = {0, 0.5f}, .AnchoredPosition = {4, 0},
        .SizeDelta = {180, 18}},
       {-96, -9}, {84, 9}},
  };
  // The bars are made in row order and drawn in sibling order, which is what lets Items[i] be
  // checked against rows[i].
  for (const Row& r : rows) Bar(r.Case, r.Layout);
  host.Step();

  const auto drawn = Drawn();
  // The fixture's screen canvas must not appear here, so the panel is the sole entry.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Source, World);
  EXPECT_EQ(drawn[0].Viewer, MainCamera) << "no camera of its own: the main camera sees it";
  ASSERT_EQ(drawn[0].Items.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.Case);
    const UIDrawItem& item = drawn[0].Items[i];
    // The corner order is bottom-left, top-left, top-right, bottom-right.
    const Vector2 plane[4] = {r.Min, {r.Min.x, r.Max.y}, r.Max, {r.Max.x, r.Min.y}};
    for (int c = 0; c < 4; ++c) {
      EXPECT_TRUE(Near(item.Corners[c], plane[c])) << "corner " << c << " in the plane";
      EXPECT_TRUE(Near3(item.WorldCorners[c], WorldAt(plane[c]))) << "corner " << c << " in the world";
    }
    // Two triangles make the quad; the vertices carry a point in the canvas plane and its world
    // point, and the two must agree.
    ASSERT_EQ(item.Triangles.size(), 6u);
    for (const auto& v : item.Triangles) EXPECT_TRUE(Near3(v.World, WorldAt(v.Position)));
  }
  EXPECT_TRUE(Near3(Panel->GetTransform()->Position(), kAt)) << "layout never moves a world canvas";
  // The scale of 0.01 is what turns units into metres, so layout must leave it as SetUp gave it.
  EXPECT_TRUE(Near3(Panel->GetTransform()->LossyScale(), {0.01f, 0.01f, 0.01f}));
  EXPECT_EQ(World->Size(), (Vector2{200, 30}));
}

TEST_F(WorldCanvasTest, FilledBarsDrawOnlyTheirFilledPart) {
  struct Row {
    const char* Case;
    ImageFillMethod Method;
    int Origin;
    float Amount;
    Vector2 Min, Max;  // what is drawn, from the canvas centre
  };
  // A fill cuts the 200 × 30 rectangle down from the chosen origin. A quarter of the width is 50,
  // so it covers -100..-50 from the left or 50..100 from the right. Upwards, 0.8 × 30 = 24 ends at
  // -15 + 24 = 9.
  const Row rows[] = {
      {"a quarter from the left", ImageFillMethod::Horizontal, 0, 0.25f, {-100, -15}, {-50, 15}},
      {"a quarter from the right", ImageFillMethod::Horizontal, 1, 0.25f, {50, -15}, {100, 15}},
      {"most of it from the bottom", ImageFillMethod::Vertical, 0, 0.8f, {-100, -15}, {100, 9}},
      {"full", ImageFillMethod::Horizontal, 0, 1.0f, {-100, -15}, {100, 15}},
  };
  // One image serves all the rows; each row sets method, origin and amount again, so nothing
  // carries over from the row before.
  auto* image = Bar("HP", {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}})->GetComponent<Image>();
  image->Type = ImageType::Filled;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Case);
    image->FillMethod = r.Method;
    image->FillOrigin = r.Origin;
    image->SetFillAmount(r.Amount);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].Items.size(), 1u);
    const auto& tris = drawn[0].Items[0].Triangles;
    // Must stop here on a mismatch, since the bounds below start from the first vertex.
    ASSERT_EQ(tris.size(), 6u) << "one quad";
    // The triangles' bounding box is compared, so the test doesn't depend on vertex order.
    Vector2 lo = tris[0].Position, hi = tris[0].Position;
    for (const auto& v : tris) {
      lo = {std::min(lo.x, v.Position.x), std::min(lo.y, v.Position.y)};
      hi = {std::max(hi.x, v.Position.x), std::max(hi.y, v.Position.y)};
      EXPECT_TRUE(Near3(v.World, WorldAt(v.Position)));
    }
    EXPECT_TRUE(Near(lo, r.Min));
    EXPECT_TRUE(Near(hi, r.Max));
  }
}

TEST_F(WorldCanvasTest, WhatIsHiddenEmptyOrClearDrawsNothing) {
  struct Row {
    const char* Case;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*Hide)(GameObject* bar, Canvas* canvas);
  };
  const Row rows[] = {
      {"bar inactive", [](GameObject* bar, Canvas*) { bar->SetActive(false); }},
      {"holder inactive", [](GameObject* bar, Canvas*) { bar->GetTransform()->Parent()->GetGameObject()->SetActive(false); }},
      {"image disabled", [](GameObject* bar, Canvas*) { bar->GetComponent<Image>()->SetEnabled(false); }},
      {"canvas disabled", [](GameObject*, Canvas* canvas) { canvas->SetEnabled(false); }},
      {"zero fill", [](GameObject* bar, Canvas*) { bar->GetComponent<Image>()->SetFillAmount(0); }},
      {"fully clear", [](GameObject* bar, Canvas*) { bar->GetComponent<Image>()->Color.a = 0; }},
      {"canvas group faded out", [](GameObject* bar, Canvas* canvas) {
         canvas->GetGameObject()->AddComponent<CanvasGroup>()->Alpha = 0;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Case);
    Scene::Reset();
    SetUp();
    GameObject* holder = GameObject::Create("Holder", Panel->GetTransform());
    GameObject* bar = Bar("HP", {.SizeDelta = {100, 10}}, holder);
    // The fill amount matters to a Filled image, so the zero fill row needs this type.
    bar->GetComponent<Image>()->Type = ImageType::Filled;
    bar->GetComponent<Image>()->SetFillAmount(0.5f);
    // Proves that the bar was drawn before Hide; otherwise an empty list afterwards would show
    // nothing.
    ASSERT_EQ(Drawn().size(), 1u) << "shown before it is hidden";
    r.Hide(bar, World);
    host.Step();
    // A canvas with nothing to draw is left out altogether, not returned with an empty item list.
    EXPECT_TRUE(Drawn().empty());
  }
}

TEST_F(WorldCanvasTest, StaysOutOfTheScreenListAndPointersPassThrough) {
  // Stretched over the whole panel, so the panel's centre, used for the raycast below, lies on the
  // bar.
  GameObject* bar = Bar("HP", {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}});
  host.Step();
  std::vector<UIDrawItem> screen;
  UIDrawList::Collect(screen);
  for (const UIDrawItem& item : screen) EXPECT_NE(item.Source, bar->GetComponent<Image>());

  const Vector3 onScreen = MainCamera->WorldToScreenPoint(WorldAt({0, 0}));
  // A positive z means that the point is in front of the camera; behind it, the pixel position
  // would mean nothing.
  ASSERT_GT(onScreen.z, 0) << "the main camera sees the panel";
  // Only the bar is ruled out: hits on other objects, or no hits, are fine.
  for (const UIInput::Hit& hit : UIInput::RaycastAll({onScreen.x, onScreen.y})) EXPECT_NE(hit.Object, bar);
}

TEST_F(WorldCanvasTest, ItsOwnCameraAndSortingOrderComeAlong) {
  GameObject* other = GameObject::Create("MonsterInfo");
  auto* below = other->AddComponent<Canvas>(CanvasRenderMode::WorldSpace);
  below->WorldCamera = UICamera;
  // This canvas was created after the panel, so it can come first only through its sorting order.
  below->SortingOrder = -1;
  // Both canvases need an image, or they wouldn't be listed.
  Bar("HP", {}, other);
  Bar("HP", {});
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].Source, below) << "lower order first";
  EXPECT_EQ(drawn[0].Viewer, UICamera);
  EXPECT_EQ(drawn[0].SortingOrder, -1);
  EXPECT_EQ(drawn[1].Source, World);
}

}  // namespace
}  // namespace uitest
