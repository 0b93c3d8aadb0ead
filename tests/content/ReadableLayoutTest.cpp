#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Manager/TipManager/SystemTip.h"
#include "game/Manager/TipManager/Tip/AddTimeTip.h"
#include "game/Manager/TipManager/Tip/ClockInTip.h"
#include "game/Manager/TipManager/Tip/DrawTip.h"
#include "game/Manager/TipManager/Tip/FusionRewardTip.h"
#include "game/Manager/TipManager/Tip/GoldBoxTip.h"
#include "game/Manager/TipManager/Tip/UnLockHoleTip.h"
#include "game/View/UIView/GameOver/GameOverView.h"
#include "tests/support/ScreensFixture.h"

namespace gametest {

using namespace engine;

namespace {

// What a player must read on the screen, as rectangles in canvas units: every shown label
// with words and every shown button (a clear button behind a whole pop-up, there to catch
// taps around its card, is not something to read).
struct Readable {
  std::string Path;
  Rect Area;
  bool IsText = false;
};

std::string PathOf(Transform* t) {
  std::string path = t->GetGameObject()->Name;
  for (Transform* p = t->Parent(); p && p->Parent(); p = p->Parent()) path = p->GetGameObject()->Name + "/" + path;
  return path;
}

bool Inside(Transform* t, const std::vector<Transform*>& roots) {
  for (Transform* root : roots)
    if (t == root || t->IsChildOf(root)) return true;
  return false;
}

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.XMin(), b.XMin()), y0 = std::min(a.YMin(), b.YMin());
  const float x1 = std::max(a.XMax(), b.XMax()), y1 = std::max(a.YMax(), b.YMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.XMin())) + ", " + std::to_string(static_cast<int>(r.YMin())) + ")-(" +
         std::to_string(static_cast<int>(r.XMax())) + ", " + std::to_string(static_cast<int>(r.YMax())) + ")";
}

class ReadableLayoutTest : public ScreensTest {
 protected:
  Transform* CanvasRoot() const { return Manager->UICanvas->GetTransform(); }
  Vector2 CanvasSize() const { return Manager->UICanvas->GetRectTransform()->Size(); }
  static Rect AreaOf(const Ref<GameObject>& go) { return RectTransform::Of(go.Get())->CanvasRect(); }
  static Rect AreaOf(Transform* t) { return RectTransform::Of(t->GetGameObject())->CanvasRect(); }
  static Rect AreaOf(const Ref<Transform>& t) { return AreaOf(t.Get()); }

  // Everything shown on the game's canvas that a player reads, but what lies under `skip`.
  std::vector<Readable> Readables(const std::vector<Transform*>& skip) const {
    std::vector<Readable> out;
    const Vector2 canvas = CanvasSize();
    for (Text* text : CanvasRoot()->GetGameObject()->GetComponentsInChildren<Text>()) {
      if (!text->Enabled() || text->GetText().empty() || Inside(text->GetTransform(), skip)) continue;
      out.push_back({PathOf(text->GetTransform()), AreaOf(text->GetTransform()), true});
    }
    for (Button* button : CanvasRoot()->GetGameObject()->GetComponentsInChildren<Button>()) {
      if (!button->Enabled() || Inside(button->GetTransform(), skip)) continue;
      const Rect area = AreaOf(button->GetTransform());
      if (area.width > canvas.x && area.height > canvas.y) continue;
      out.push_back({PathOf(button->GetTransform()), area});
    }
    return out;
  }

  void ExpectCoversNothing(const std::string& what, const Rect& area, const std::vector<Transform*>& skip) const {
    const std::vector<Readable> readables = Readables(skip);
    ASSERT_FALSE(readables.empty());
    for (const Readable& r : readables)
      EXPECT_FALSE(area.Overlaps(r.Area)) << what << " " << Describe(area) << " covers " << r.Path << " " << Describe(r.Area);
  }

  // The rectangle an element sweeps over the next `seconds`, one frame at a time.
  Rect Swept(Transform* t, float seconds) {
    Rect area = AreaOf(t);
    for (float s = 0; s < seconds; s += 1.0f / 60) {
      Host.Step();
      area = Union(area, AreaOf(t));
    }
    return area;
  }

  // A canvas point of a world point seen by the main camera.
  Vector2 OnCanvas(Vector3 world) const {
    const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
    const float scale = Manager->UICanvas->ScaleFactor();
    return {screen.x / scale, screen.y / scale};
  }
};

// The move hint stands clear of the robot (every part of it, its energy bars too, as the
// camera shows it at the start of the first run) and of the counters.
TEST_F(ReadableLayoutTest, TheMoveHintLeavesTheRobotInView) {
  StartNewGame();
  Host.RunSeconds(1.0);
  game::MainGameView* main = Main();
  ASSERT_TRUE(main->MoveGuide1->ActiveInHierarchy());
  const Rect hint = AreaOf(main->MoveGuide1);
  Rect robot{};
  bool first = true;
  std::function<void(Transform*)> visit = [&](Transform* t) {
    if (!t->GetGameObject()->ActiveInHierarchy()) return;
    const Vector2 p = OnCanvas(t->Position());
    const Rect point{p.x, p.y, 0, 0};
    robot = first ? point : Union(robot, point);
    first = false;
    for (Transform* child : t->Children()) visit(child);
  };
  visit(Robot()->GetTransform());
  // A margin for the parts' own size around their origins.
  const float margin = 40;
  robot = {robot.x - margin, robot.y - margin, robot.width + 2 * margin, robot.height + 2 * margin};
  EXPECT_FALSE(hint.Overlaps(robot)) << "hint " << Describe(hint) << ", robot " << Describe(robot);
  ExpectCoversNothing("the move hint", hint, {main->MoveGuide1->GetTransform()});
}

// Each guide of the bag, and guides 1 and 3 together (an item dropped before anything was
// bought shows both), covers no label or button with its strip or its hand, however far
// the hand grows; guide 2's hand at either end of its drag.
TEST_F(ReadableLayoutTest, TheBagGuidesCoverNothingThePlayerReads) {
  StartInBag();
  game::MainGameView* main = Main();
  struct Case {
    const char* name;
    std::vector<GameObject*> guides;
  };
  const std::vector<Case> cases = {
      {"buy", {main->BagGuide1.Get()}},
      {"drag", {main->BagGuide2.Get()}},
      {"go", {main->BagGuide3.Get()}},
      {"buy and go", {main->BagGuide1.Get(), main->BagGuide3.Get()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (GameObject* g : {main->BagGuide1.Get(), main->BagGuide2.Get(), main->BagGuide3.Get()}) g->SetActive(false);
    for (GameObject* g : c.guides) g->SetActive(true);
    Host.Step();
    std::vector<Rect> strips, hands;
    std::vector<Transform*> own;
    for (GameObject* g : c.guides) {
      own.push_back(g->GetTransform());
      strips.push_back(AreaOf(g->GetTransform()->Find("HintBack")));
    }
    // The hands grow to 1.2 and back each second; guide 2's slides for 1 s and starts over.
    for (GameObject* g : c.guides) {
      Transform* hand = g->GetTransform()->Find("Hand");
      if (g == main->BagGuide2.Get()) {
        hands.push_back(AreaOf(hand));
        Host.RunSeconds(0.97);
        hands.push_back(AreaOf(hand));
      } else {
        hands.push_back(Swept(hand, 1.0f));
      }
    }
    for (const Rect& strip : strips) ExpectCoversNothing("strip", strip, own);
    for (const Rect& hand : hands) {
      ExpectCoversNothing("hand", hand, own);
      for (const Rect& strip : strips) EXPECT_FALSE(hand.Overlaps(strip)) << "a hand over a strip";
    }
    if (strips.size() == 2) {
      EXPECT_FALSE(strips[0].Overlaps(strips[1])) << "the strips of two guides";
    }
  }
}

// The labels of every screen and pop-up stand well inside the screen: none touches an edge.
TEST_F(ReadableLayoutTest, LabelsKeepClearOfTheScreensEdges) {
  StartNewGame();
  const float margin = 20;
  const Vector2 canvas = CanvasSize();
  auto check = [&](const char* mode) {
    SCOPED_TRACE(mode);
    for (const Readable& r : Readables({})) {
      if (!r.IsText) continue;
      EXPECT_GE(r.Area.XMin(), margin) << r.Path;
      EXPECT_LE(r.Area.XMax(), canvas.x - margin) << r.Path;
      EXPECT_GE(r.Area.YMin(), margin) << r.Path;
      EXPECT_LE(r.Area.YMax(), canvas.y - margin) << r.Path;
    }
  };
  check("run");
  Manager->OpenBag();
  Host.Step();
  check("bag");
  game::TipManager* tips = game::TipManager::Instance.Get();
  const std::vector<std::pair<const char*, std::function<void()>>> popUps = {
      {"check-in", [&] { tips->OpenClockInTip(); }},
      {"wheel", [&] { tips->OpenDrawTip(); }},
      {"merge reward", [&] { tips->OpenFusionRewardTip(1102); }},
      {"unlock hole", [&] { tips->OpenUnLockHoleTip(Hole(5)); }},
      {"gold box", [&] { tips->OpenGoldBoxTip(); }},
  };
  for (const auto& [name, open] : popUps) {
    open();
    Host.RunSeconds(0.5);
    check(name);
    for (GameObject* p : {tips->ClockInTip->GetGameObject(), tips->DrawTip->GetGameObject(),
                          tips->FusionRewardTip->GetGameObject(), tips->UnLockHoleTip->GetGameObject(),
                          tips->GoldBoxTip->GetGameObject()})
      p->SetActive(false);
  }
  Manager->OpenLevelChooseView();
  Host.Step();
  check("level chooser");
  Manager->OpenGameOverView();
  Host.RunSeconds(2.5);
  check("result screen");
}

// A system tip, from its start to its end, covers no label or button of what lies
// beneath it: the bag, the bag with each pop-up open over it, and the result screen.
TEST_F(ReadableLayoutTest, SystemTipsCoverNoTextOrButtonBeneath) {
  StartInBag();
  game::TipManager* tips = game::TipManager::Instance.Get();
  Transform* list = tips->SystemTipList->GetTransform();
  auto tipsOver = [&](const std::string& context) {
    for (int id : {1, 2}) {
      SCOPED_TRACE(context + ", tip " + std::to_string(id));
      tips->AddSystemTip(id);
      Transform* tip = list->GetChild(list->ChildCount() - 1);
      auto* component = tip->GetGameObject()->GetComponent<game::SystemTip>();
      ASSERT_NE(component, nullptr);
      Transform* message = (id == 1 ? component->NoHoleTip : component->AdNotReadyTip)->GetTransform();
      const Rect path = Swept(message, 1.95f);
      ExpectCoversNothing("the tip", path, {list});
      Host.RunSeconds(0.1);
    }
  };
  struct PopUp {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
  };
  const std::vector<PopUp> popUps = {
      {"check-in", [&] { tips->OpenClockInTip(); }, [&] { tips->ClockInTip->CloseTip(); }},
      {"wheel", [&] { tips->OpenDrawTip(); }, [&] { tips->DrawTip->CloseTip(); }},
      {"merge reward", [&] { tips->OpenFusionRewardTip(1102); }, [&] { tips->FusionRewardTip->CloseTip(); }},
      {"unlock hole", [&] { tips->OpenUnLockHoleTip(Hole(5)); }, [&] { tips->UnLockHoleTip->CloseTip(); }},
      {"gold box", [&] { tips->OpenGoldBoxTip(); }, [&] { tips->GoldBoxTip->CloseTip(); }},
      {"add time",
       [&] {
         tips->OpenAddTimeTip();
         Host.RunSeconds(0.5);
         // The offer stops the game once it has opened; the tips' rise counts game time.
         Time::SetTimeScale(1);
       },
       [&] { tips->AddTimeTip->CloseTip(); }},
  };
  tipsOver("bag");
  for (const PopUp& p : popUps) {
    p.open();
    Host.RunSeconds(0.5);
    tipsOver(std::string("bag and ") + p.name);
    p.close();
    Host.RunSeconds(0.5);
  }
  Manager->OpenMainGameView();
  Manager->OpenGameOverView();
  Host.RunSeconds(2.5);
  ASSERT_TRUE(Result()->GiveUpBtn->GetGameObject()->ActiveInHierarchy());
  tipsOver("result screen");
}

// The result screen's needle swings above the zones' values: its tip reaches into the top
// of the row but crosses no value, at either end of its swing or between.
TEST_F(ReadableLayoutTest, TheResultNeedleCrossesNoZoneValue) {
  StartNewGame();
  Manager->OpenGameOverView();
  Host.Step();
  game::GameOverView* result = Result();
  std::vector<Readable> values;
  for (Text* text : result->Multiple->GetGameObject()->GetComponentsInChildren<Text>())
    values.push_back({PathOf(text->GetTransform()), AreaOf(text->GetTransform())});
  ASSERT_EQ(values.size(), 5u);
  Transform* needle = result->Pointer.Get();
  const Vector3 from = result->Point1->Position(), to = result->Point2->Position();
  for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    SCOPED_TRACE(t);
    needle->SetPosition(Vector3::Lerp(from, to, t));
    const Rect area = AreaOf(needle);
    for (const Readable& v : values) EXPECT_FALSE(area.Overlaps(v.Area)) << v.Path;
    const Rect row = AreaOf(result->Multiple);
    EXPECT_LT(area.YMin(), row.YMax()) << "the tip reaches into the row";
  }
}

}  // namespace
}  // namespace gametest
