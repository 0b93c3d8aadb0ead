/*
 * Opens the stage chooser from the bag and checks what it shows, which stage it picks and what its
 * buttons start. Each test sets the best level, the stage and the night lock in the model, works
 * the buttons, then reads the chooser, the model and the scene. Most checks follow a press
 * directly; frames are stepped where the old stage has to make way for the new one.
 */
#include <gtest/gtest.h>

#include "engine/UI/Image.h"
#include "engine/UI/Joystick.h"
#include "game/View/Bag/BagScene.h"
#include "game/View/Monster/MonsterItem.h"
#include "engine/UI/Text.h"
#include "game/View/Player/Player.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "tests/support/ScreensFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

class LevelChooserTest : public ScreensTest {
 protected:
  // From the bag, Go opens the chooser.
  void OpenChooser(int best, int scene, bool nightLocked) {
    StartInBag();
    // These are set before Go is pressed because the chooser acts on them as it opens: a best of
    // 10 with stage 1 moves the choice to stage 2 without an arrow press.
    Model->MaxDiffLevel = best;
    Model->NowScenesID = scene;
    Model->IsLockNight = nightLocked;
    Press(Main()->GoBtn);
    ASSERT_TRUE(Chooser()->GetGameObject()->ActiveSelf());
  }
  bool DayShown() const { return Chooser()->Scenes1->ActiveSelf(); }
  bool NightShown() const { return Chooser()->Scenes2->ActiveSelf(); }
  std::string Progress() const { return Chooser()->ScenesProgressText->GetText(); }
  float Fill() const { return Chooser()->ScenesProgressImage->FillAmount(); }
};

// The day stage has ten levels, the night stage ten more (11 to 20).
TEST_F(LevelChooserTest, PanelsTextsAndBars) {
  enum Arrow { None, Left, Right };
  struct Case {
    const char* what;
    int best, scene;
    bool locked;
    Arrow arrow;
    int sceneAfter;
    const char* progress;
    float fill;
    // Follows the lock, not the best level: with the night unlocked a best of 3 may play it, with
    // it locked a best of 10 may not. The lock does not hold back the day.
    bool playable;
  };
  // Progress counts within the shown stage. A best of 15 gives 15 - 10 = 5 on the night, so 5/10
  // and a fill of 0.5, but is capped at 10/10 on the day. Below 10 the night shows no text and an
  // empty bar.
  const std::vector<Case> cases = {
      {"day, part way", 4, 1, true, None, 1, "4/10", 0.4f, true},
      {"the day's last level preselects the night", 10, 1, true, None, 2, "0/10", 0.0f, false},
      {"past the day, night unlocked", 15, 1, false, None, 2, "5/10", 0.5f, true},
      {"back to the day from a preselected night", 15, 1, false, Left, 1, "10/10", 1.0f, true},
      {"the night before reaching it", 3, 1, true, Right, 2, "", 0.0f, false},
      {"the night remembered from before", 3, 2, false, None, 2, "", 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs a fresh game. The last SetUp is paired with the TearDown the test framework
    // runs itself.
    TearDown();
    SetUp();
    OpenChooser(c.best, c.scene, c.locked);
    if (c.arrow == Left) Press(Chooser()->LeftBtn);
    if (c.arrow == Right) Press(Chooser()->RightBtn);
    EXPECT_EQ(Model->NowScenesID, c.sceneAfter);
    EXPECT_EQ(DayShown(), c.sceneAfter == 1);
    EXPECT_EQ(NightShown(), c.sceneAfter == 2);
    // The arrow toward the other stage shows.
    EXPECT_EQ(Chooser()->RightBtn->GetGameObject()->ActiveSelf(), c.sceneAfter == 1);
    EXPECT_EQ(Chooser()->LeftBtn->GetGameObject()->ActiveSelf(), c.sceneAfter == 2);
    EXPECT_EQ(Progress(), c.progress);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    EXPECT_EQ(Chooser()->PlayBtn->Interactable, c.playable);
    EXPECT_EQ(Chooser()->Lock2->ActiveSelf(), c.locked);
  }
}

TEST_F(LevelChooserTest, PlayStartsTheRunInTheSameFrameOnEitherStage) {
  for (int scene : {1, 2}) {
    SCOPED_TRACE(scene);
    TearDown();
    SetUp();
    // The day pass uses a best of 1, since 10 would preselect the night.
    OpenChooser(scene == 2 ? 10 : 1, scene, false);
    RecordEvents();
    // Kept for its address alone: once the frames below have run, the old stage is gone and must
    // not be dereferenced.
    auto* outgoing = Stage();
    Press(Chooser()->PlayBtn);
    EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);
    // A run starts at its stage's first level, 10 + 1 = 11 for the night, and the event's value
    // carries the same number.
    EXPECT_EQ(Model->DiffLevel, scene == 1 ? 1 : 11);
    auto events = AnalyticsService::ReadEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "match_started");
    EXPECT_EQ(std::get<std::string>(events[0].Value), scene == 1 ? "map1" : "map11");
    EXPECT_EQ(Stage(), outgoing) << "the new stage is still loading";
    EXPECT_FALSE(Chooser()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Manager->MainScenes->BagScene->GetGameObject()->ActiveSelf());
    Host.Run(3);
    ASSERT_NE(Stage(), nullptr);
    EXPECT_NE(Stage(), outgoing);
    EXPECT_EQ(Stage()->DayLight->ActiveSelf(), scene == 1);
    EXPECT_EQ(Robot()->NightLight->ActiveSelf(), scene == 2);
    EXPECT_EQ(Manager->MainScenes->GetTransform()->ChildCount(), 3) << "robot, bag scene and one stage";
  }
}

// The last run's monsters still stand where the robot comes in, ready to strike: they go
// with their stage at the end of the frame, and none strikes it as the new run starts.
TEST_F(LevelChooserTest, TheLastRunsMonstersStrikeNotAsTheNextRunStarts) {
  OpenChooser(1, 1, false);
  game::ScenesManager* outgoing = Stage();
  // With no start points the loop would place no monster and the test would pass without testing
  // anything.
  ASSERT_FALSE(outgoing->StartPointList.empty());
  for (const auto& point : outgoing->StartPointList) {
    Manager->AddMonster(1);
    // The new monster is taken as the last child, so AddMonster has to append it before it
    // returns.
    Transform* list = outgoing->MonsterList();
    Transform* monster = list->GetChild(list->ChildCount() - 1);
    monster->SetPosition(point->GetTransform()->Position());
    monster->GetGameObject()->GetComponent<game::MonsterItem>()->IsCanFire = true;
  }
  Press(Chooser()->PlayBtn);
  Host.Run(3);
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);
  EXPECT_EQ(Model->EnergyHP, 100);
  EXPECT_FALSE(Robot()->IsDie);
}

TEST_F(LevelChooserTest, TheArrowsChooseALockedNightButPlayRefusesIt) {
  OpenChooser(4, 1, true);
  Press(Chooser()->RightBtn);
  EXPECT_EQ(Model->NowScenesID, 2);
  // Calls the handler itself, because a locked stage leaves the button not interactable; the
  // refusal has to hold in the handler too.
  Chooser()->PlayBtnDown();
  EXPECT_TRUE(Chooser()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameWaiting);
  Press(Chooser()->LeftBtn);
  Press(Chooser()->PlayBtn);
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);
  EXPECT_EQ(Model->DiffLevel, 1);
}

TEST_F(LevelChooserTest, TheBagButtonGoesBackToTheBagWaiting) {
  OpenChooser(4, 1, true);
  RecordEvents();
  auto* stage = Stage();
  // A marker: starting a day run would set the level to 1.
  Model->DiffLevel = 6;
  Press(Chooser()->SkinBtn);
  EXPECT_FALSE(Chooser()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameWaiting);
  EXPECT_TRUE(Main()->BagWin->ActiveSelf());
  EXPECT_FALSE(Main()->MoveJoystick->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Manager->MainScenes->BagScene->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Stage(), stage);
  EXPECT_EQ(Model->DiffLevel, 6) << "no run starts";
  EXPECT_TRUE(EventNames().empty());
  // And Go leads back to the chooser.
  Press(Main()->GoBtn);
  EXPECT_TRUE(Chooser()->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace gametest
