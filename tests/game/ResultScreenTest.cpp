#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/Audio/AudioSource.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Text.h"
#include "tests/game/ScreensFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

class ResultScreenTest : public ScreensTest {
 protected:
  // A run that ended with this much gold at this level.
  void EndRun(int gold, int level = 3) {
    StartNewGame();
    RecordEvents();
    Model->NowMoney = gold;
    Model->DiffLevel = level;
    Model->Money = 500;
    Manager->OpenGameOverView();
  }
  bool GiveUpShown() const { return Result()->GiveUpBtn->GetGameObject()->ActiveSelf(); }
  bool Open() const { return Result()->GetGameObject()->ActiveSelf(); }
  void PastTheGiveUpDelay() { Host.RunSeconds(game::GameOverView::kGiveUpDelaySeconds + 0.05); }
};

TEST_F(ResultScreenTest, OpensOverTheEndedRun) {
  EndRun(57);
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameOver);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(Result()->AdBtn->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(GiveUpShown());
  EXPECT_EQ(Model->OverMultiple, 1.0f);
  EXPECT_EQ(Result()->OverMoney, 57);
  EXPECT_EQ(EventNames(), std::vector<std::string>{"overview_show"});
}

// Over a whole swing the needle visits every zone; the amount on offer is always the run
// gold times the zone entered last, cut to a whole number.
TEST_F(ResultScreenTest, TheNeedleSwingsOverTheZonesAndSetsTheAmount) {
  EndRun(57);
  std::set<float> seen;
  const Vector3 a = Result()->Point1->Position(), b = Result()->Point2->Position();
  int changes = 0;
  for (int frame = 0; frame < 150; ++frame) {
    // The screen's step reads the multiplier before this frame's zone contacts.
    const float multiple = Model->OverMultiple;
    Host.Step();
    seen.insert(Model->OverMultiple);
    changes += Model->OverMultiple != multiple;
    const int expected = static_cast<int>(multiple * 57.0f);
    ASSERT_EQ(Result()->MoneyText->GetText(), std::to_string(expected)) << "frame " << frame;
    ASSERT_EQ(Result()->OverMoney, expected);
    // The needle stays on the line between its two ends.
    const Vector3 p = Result()->Pointer->Position();
    ASSERT_LT(Vector3::Distance(p, a) + Vector3::Distance(p, b) - Vector3::Distance(a, b), 1e-2f);
  }
  EXPECT_EQ(seen, (std::set<float>{1.5f, 2.0f, 3.0f})) << "the swing enters every zone";
  EXPECT_GE(Result()->BGM->PlayCount(), changes) << "a tick on every zone entered";
  // 57 × 1.5 = 85.5 is offered as 85.
  Model->OverMultiple = 1.5f;
  Result()->Update();
  EXPECT_EQ(Result()->MoneyText->GetText(), "85");
}

TEST_F(ResultScreenTest, GiveUpShowsAfterTwoSecondsAndBanksTheRunGoldOnce) {
  EndRun(57);
  Host.RunSeconds(1.9);
  EXPECT_FALSE(GiveUpShown());
  Host.RunSeconds(0.15);
  ASSERT_TRUE(GiveUpShown());
  Press(Result()->GiveUpBtn);
  EXPECT_EQ(Model->Money, 557) << "×1, whatever zone the needle is in";
  EXPECT_EQ(Model->NowMoney, 0);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameWaiting);
  EXPECT_TRUE(Main()->BagWin->ActiveSelf());
  EXPECT_NE(Saved().find("\"Money\":557"), std::string::npos);
  Result()->GiveUpBtnDown();
  EXPECT_EQ(Model->Money, 557) << "a closed screen banks nothing more";
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"overview_show", "overview_ad_giveup"}));
}

TEST_F(ResultScreenTest, TheEndLevelUnlocksTheNightAndRaisesTheBest) {
  struct Case {
    int endLevel, bestBefore;
    bool lockedAfter;
    int bestAfter;
  };
  // The day stage has ten levels.
  for (Case c : {Case{9, 4, true, 9}, Case{10, 4, false, 10}, Case{12, 15, false, 15}, Case{3, 7, true, 7}}) {
    SCOPED_TRACE(c.endLevel);
    TearDown();
    SetUp();
    StartNewGame();
    Model->IsLockNight = true;
    Model->MaxDiffLevel = c.bestBefore;
    Model->DiffLevel = c.endLevel;
    Manager->OpenGameOverView();
    EXPECT_EQ(Model->IsLockNight, c.lockedAfter);
    EXPECT_EQ(Model->MaxDiffLevel, c.bestAfter);
  }
}

TEST_F(ResultScreenTest, WithNoAdLoadedTheNeedleKeepsSwinging) {
  EndRun(57);
  Model->RewardedADIsLoad = false;
  Model->RewardedInterstitialADIsLoad = false;
  Press(Result()->AdBtn);
  EXPECT_FALSE(Result()->IsStop);
  EXPECT_TRUE(Result()->AdBtn->GetGameObject()->ActiveSelf());
  const Vector3 before = Result()->Pointer->Position();
  Host.Run(5);
  EXPECT_NE(Result()->Pointer->Position(), before);
}

// The ad button freezes the offer and pulses the multiplier before the ad is asked for.
// While the pulse runs give-up is ignored; when no rewarded ad comes of it, give-up is
// taken again and banks ×1, so the screen never strands the player.
TEST_F(ResultScreenTest, AnAdThatGivesNoRewardLeavesGiveUpWorking) {
  for (bool cutShort : {false, true}) {
    SCOPED_TRACE(cutShort ? "the pulse is cut by the global clear" : "the pulse runs out");
    TearDown();
    SetUp();
    EndRun(57);
    Host.RunSeconds(0.5);
    Press(Result()->AdBtn);
    EXPECT_TRUE(Result()->IsStop);
    EXPECT_FALSE(Result()->AdBtn->GetGameObject()->ActiveSelf());
    const Vector3 frozen = Result()->Pointer->Position();
    const std::string offer = Result()->MoneyText->GetText();
    Host.RunSeconds(0.3);
    EXPECT_EQ(Result()->Pointer->Position(), frozen);
    EXPECT_EQ(Result()->MoneyText->GetText(), offer);
    EXPECT_TRUE(Result()->IsWaitingForAd());
    Result()->GiveUpBtnDown();
    EXPECT_TRUE(Open()) << "ignored while the pulse runs";
    if (cutShort) Tween::KillAll();
    PastTheGiveUpDelay();
    EXPECT_TRUE(GiveUpShown());
    EXPECT_FALSE(Result()->IsWaitingForAd());
    Press(Result()->GiveUpBtn);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Model->Money, 557);
  }
}

TEST_F(ResultScreenTest, EachOpeningStartsAfresh) {
  EndRun(57);
  Model->OverMultiple = 3;
  Press(Result()->AdBtn);
  Manager->GameOverView()->OpenView();
  EXPECT_FALSE(Result()->IsStop);
  EXPECT_EQ(Model->OverMultiple, 1.0f);
  EXPECT_FALSE(GiveUpShown());
  EXPECT_TRUE(Result()->AdBtn->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Result()->tmpTime, 0.0f);
}

}  // namespace
}  // namespace gametest
