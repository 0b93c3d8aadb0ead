#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Scene.h"
#include "engine/Services/MobileAds.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/RectTransform.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "engine/UI/Text.h"
#include "tests/support/ScreensFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

class ResultScreenTest : public ScreensTest {
 protected:
  // A run that ended with this much gold at this level.
  void EndRun(int gold, int level = 3, bool ads = false) {
    if (ads) UseAds();
    StartNewGame();
    if (ads) WaitForAds();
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

// Banked gold stops at the top of its range: a run banked onto a full bank keeps it full
// instead of turning it negative, which the next start would repair to nothing.
TEST_F(ResultScreenTest, BankingStopsAtTheTopOfTheGoldRange) {
  constexpr int kTop = std::numeric_limits<int>::max();
  struct Row {
    const char* What;
    int Bank, RunGold;
    float Multiple;  // 0: given up at x1
    std::string Offer;
    int Banked;
  };
  const Row rows[] = {
      {"given up onto a full bank", kTop, 57, 0, "57", kTop},
      {"given up just below the top", kTop - 10, 57, 0, "57", kTop},
      {"a tripled run past the top", 500, kTop, 3, "2147483647", kTop},
      {"a third of the top tripled", 0, kTop / 3 + 1, 3, "2147483647", kTop},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    EndRun(r.RunGold, 3, r.Multiple != 0);
    Model->Money = r.Bank;
    if (r.Multiple == 0) {
      PastTheGiveUpDelay();
      Press(Result()->GiveUpBtn);
    } else {
      Model->OverMultiple = r.Multiple;
      Result()->Update();
      EXPECT_EQ(Result()->MoneyText->GetText(), r.Offer);
      Press(Result()->AdBtn);
      ASSERT_TRUE(Host.RunUntil([this] { return !Open(); }, 600));
    }
    EXPECT_EQ(Model->Money, r.Banked);
    EXPECT_EQ(Model->NowMoney, 0);
    EXPECT_NE(Saved().find("\"Money\":" + std::to_string(r.Banked)), std::string::npos) << Saved();
    TearDown();
    SetUp();
  }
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

// The ad button freezes the offer and pulses the multiplier, then asks for the rewarded
// ad; its reward banks the frozen amount. Give-up is ignored from the press until the ad
// has ended.
TEST_F(ResultScreenTest, AWatchedAdBanksTheFrozenOffer) {
  EndRun(57, 3, true);
  Host.RunSeconds(0.5);
  const int shows = MobileAds::ShowCount();
  Press(Result()->AdBtn);
  EXPECT_TRUE(Result()->IsStop);
  EXPECT_FALSE(Result()->AdBtn->GetGameObject()->ActiveSelf());
  const Vector3 frozen = Result()->Pointer->Position();
  const int offer = Result()->OverMoney;
  EXPECT_EQ(Result()->MoneyText->GetText(), std::to_string(offer));
  Host.RunSeconds(1.0);
  EXPECT_EQ(Result()->Pointer->Position(), frozen);
  ASSERT_TRUE(MobileAds::Showing().has_value()) << "the ad follows the pulse";
  PastTheGiveUpDelay();
  EXPECT_TRUE(GiveUpShown()) << "shown after 2 s, ad or not";
  Result()->GiveUpBtnDown();
  EXPECT_TRUE(Open()) << "ignored while the ad is on";
  ASSERT_TRUE(Host.RunUntil([this] { return !Open(); }, 600));
  EXPECT_EQ(Model->Money, 500 + offer);
  EXPECT_EQ(Model->NowMoney, 0);
  EXPECT_NE(Saved().find("\"Money\":" + std::to_string(500 + offer)), std::string::npos);
  EXPECT_TRUE(Main()->BagWin->ActiveSelf());
  EXPECT_EQ(MobileAds::ShowCount(), shows + 2) << "the rewarded ad, then an interstitial on closing";
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"overview_show", "overview_ad_onclick", "overview_ad_succeed"}));
}

// When the ad gives no reward (closed early, failing to show, or the pulse before it cut
// by the global clear), give-up is taken again and banks ×1: the screen never strands the
// player.
TEST_F(ResultScreenTest, AnAdThatGivesNoRewardLeavesGiveUpWorking) {
  enum How { CloseEarly, FailToShow, PulseCut, NoAdService };
  for (How how : {CloseEarly, FailToShow, PulseCut, NoAdService}) {
    SCOPED_TRACE(how);
    TearDown();
    SetUp();
    EndRun(57, 3, how != NoAdService);
    if (how == NoAdService) {
      Destroy(game::GoogleManager::Instance->GetGameObject());
      Host.Step();
      Model->RewardedADIsLoad = true;
    }
    AdsBehaviour b;
    b.Show = how == FailToShow ? AdsBehaviour::ShowResult::Fail : AdsBehaviour::ShowResult::CloseEarly;
    MobileAds::SetBehaviour(b);
    Press(Result()->AdBtn);
    ASSERT_TRUE(Result()->IsStop);
    Host.RunSeconds(0.2);
    Result()->GiveUpBtnDown();
    EXPECT_TRUE(Open()) << "ignored while the pulse runs";
    if (how == PulseCut) Tween::KillAll();
    Host.RunSeconds(1.0);
    if (how == CloseEarly) {
      ASSERT_TRUE(MobileAds::Showing().has_value());
      MobileAds::CloseShownAd();
    }
    PastTheGiveUpDelay();
    ASSERT_TRUE(GiveUpShown());
    EXPECT_FALSE(Result()->IsWaitingForAd());
    Press(Result()->GiveUpBtn);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Model->Money, 557);
    Host.RunSeconds(5);
    EXPECT_EQ(Model->Money, 557) << "nothing late banks again";
  }
}

TEST_F(ResultScreenTest, WithNoAdReadyTheAdButtonSaysSo) {
  EndRun(57);
  Model->RewardedADIsLoad = false;
  Model->RewardedInterstitialADIsLoad = false;
  const int tips = game::TipManager::Instance->SystemTipList->GetTransform()->ChildCount();
  Press(Result()->AdBtn);
  EXPECT_EQ(game::TipManager::Instance->SystemTipList->GetTransform()->ChildCount(), tips + 1);
  EXPECT_FALSE(Result()->IsStop);
  EXPECT_TRUE(Result()->AdBtn->GetGameObject()->ActiveSelf());
  const Vector3 before = Result()->Pointer->Position();
  Host.Run(5);
  EXPECT_NE(Result()->Pointer->Position(), before) << "the needle keeps swinging";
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
