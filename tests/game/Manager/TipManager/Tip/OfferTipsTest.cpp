/*
 * Opens the offer pop-ups through the TipManager of a running game, steps frames, presses their
 * buttons and checks what changed in the model, the save, the analytics events and the time scale.
 * The path is open, run half a second so that the opening is over, press, then let the ad end or
 * close it early. Analytics events and shown ads add up over the life of a world, so tests that
 * need several clean starts tear the world down and build it again inside their loop. The time
 * scale is shared by all of it: the add-time offer sets it to 0 and the fixture puts it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/UI/Text.h"
#include "game/Manager/TipManager/Tip/AddTimeTip.h"
#include "game/Manager/TipManager/Tip/ClockInTip.h"
#include "game/Manager/TipManager/Tip/DrawTip.h"
#include "game/Manager/TipManager/Tip/FusionRewardTip.h"
#include "game/Manager/TipManager/Tip/GoldBoxTip.h"
#include "game/Manager/TipManager/Tip/UnLockHoleTip.h"
#include "tests/game/Manager/TipManager/Tip/PopupFixture.h"

namespace gametest {

using namespace engine;
using game::BagItem;

namespace {

class OfferTipsTest : public PopupTest {
 protected:
  // The base SetUp has to come first because it sets the 0.05 s frame that the first step inside
  // Start already uses. Loops in the tests call this again after TearDown to get a new world at
  // 09:00 UTC.
  void SetUp() override {
    PopupTest::SetUp();
    Start(Utc(2027, 1, 3, 9));
  }
  // The time scale is global, and a test may end with the add-time offer still holding it at 0.
  // Without this reset the next world would start frozen.
  void TearDown() override {
    Time::SetTimeScale(1);
    PopupTest::TearDown();
  }
  // Looks the pop-up up through Tips at each call, so the result is right again after a loop has
  // rebuilt the world.
  game::AddTimeTip& AddTime() const { return *Tips->AddTimeTip; }
  std::string Countdown() const { return AddTime().TipTimeDownText->GetText(); }
  Color CountdownColor() const { return AddTime().TipTimeDownText->Color; }
};

TEST_F(OfferTipsTest, AddTimeFreezesTheGameOnceOpenAndItsCountdownWaitsWithIt) {
  Tips->OpenAddTimeTip();
  // Four frames of 0.05 s; the second call makes it eight, or 0.4 s, and by then the freeze must
  // have set in.
  RunSeconds(0.2);
  EXPECT_EQ(Time::TimeScale(), 1.0f) << "the opening plays at full speed";
  RunSeconds(0.2);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  // 400 frames are 20 s, twice the length of the countdown. An offer counting unscaled time would
  // have closed by now, while this one must still show its full 10.
  Host.Run(400);
  EXPECT_TRUE(AddTime().IsOpenNow());
  EXPECT_EQ(Countdown(), "00:10");
  EXPECT_EQ(AddTime().SecondsLeft(), 10.0f);

  // Once something gives the game its time back, the countdown runs: red from 5 on, and
  // the offer closes at 0.
  Time::SetTimeScale(1);
  // 100 frames of 0.05 s take the 10 s down to exactly 5, and 5 itself is already red.
  RunSeconds(5.0);
  EXPECT_EQ(AddTime().SecondsLeft(), 5.0f);
  EXPECT_EQ(CountdownColor(), (Color{1, 0, 0, 1}));
  RunSeconds(4.0);
  EXPECT_TRUE(AddTime().IsOpenNow());
  EXPECT_EQ(Countdown(), "00:01");
  // 22 frames, two more than the last second needs, so rounding in the summed frame times cannot
  // leave the offer open.
  RunSeconds(1.1);
  EXPECT_FALSE(AddTime().IsOpenNow());

  // Opening again starts from 10 in white.
  Tips->OpenAddTimeTip();
  // Read before a frame has run, so the reset must happen in the opening itself and not in a later
  // update.
  EXPECT_EQ(AddTime().SecondsLeft(), 10.0f);
  EXPECT_EQ(CountdownColor(), (Color{1, 1, 1, 1}));
}

// The background gives up the run: the robot dies once, and a robot that has died already
// is not killed a second time.
TEST_F(OfferTipsTest, AddTimeBackgroundEndsTheRunOnlyWhileTheRobotLives) {
  for (bool deadAlready : {false, true}) {
    SCOPED_TRACE(deadAlready ? "robot dead" : "robot alive");
    // The death before the offer sends the one match_completed event. Pressing the background must
    // not send another, so both passes expect a count of 1.
    if (deadAlready) Robot()->PlayerDie();
    Tips->OpenAddTimeTip();
    RunSeconds(0.5);
    // Proves the freeze was in force, so that the scale of 1 read after the press is the work of
    // the button.
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    AddTime().BGBtn->Press();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(AddTime().IsOpenNow());
    EXPECT_TRUE(Robot()->IsDie);
    int completed = 0;
    // rfind with start 0 is a prefix test: the event counts whatever value follows the colon.
    for (const auto& e : Events()) completed += e.rfind("match_completed:", 0) == 0;
    EXPECT_EQ(completed, 1);
    RunSeconds(0.5);
    // A new world empties the event list for the second pass. It also runs after the last pass,
    // because GoogleTest calls TearDown once more and needs a world to take down.
    TearDown();
    SetUp();
  }
}

TEST_F(OfferTipsTest, OfferAdButtonsFollowTheRewardedAdAlone) {
  struct Row {
    bool Rewarded, Interstitial, Enabled;
  };
  // The three offers stand open together, so one frame per row checks all of their buttons.
  Tips->OpenFusionRewardTip(1104);
  Tips->OpenUnLockHoleTip(Manager->GetBagItem(5));
  Tips->OpenGoldBoxTip();
  // The second row is the telling one: a loaded rewarded interstitial without a rewarded ad must
  // leave the buttons disabled. The flags are written straight into the model, and the frame after
  // them lets the pop-ups pick them up.
  for (Row r : {Row{true, false, true}, Row{false, true, false}, Row{false, false, false}, Row{true, true, true}}) {
    Model->RewardedADIsLoad = r.Rewarded;
    Model->RewardedInterstitialADIsLoad = r.Interstitial;
    Host.Step();
    EXPECT_EQ(Tips->FusionRewardTip->RewardADBtn->Interactable, r.Enabled);
    EXPECT_EQ(Tips->UnLockHoleTip->RewardADBtn->Interactable, r.Enabled);
    EXPECT_EQ(Tips->GoldBoxTip->RewardADBtn->Interactable, r.Enabled);
  }
}

TEST_F(OfferTipsTest, MergeRewardAsksForAFreeHoleBeforeTheAd) {
  WaitForAds();
  FillStorage();
  Tips->OpenFusionRewardTip(1104);
  RunSeconds(0.5);
  // Calls the handler itself instead of pressing the button, so the refusal is tested whatever the
  // button's Interactable state. That matters for the second call, made with the ad flags off,
  // when the button would be disabled.
  Tips->FusionRewardTip->RewardADBtnDown();
  EXPECT_EQ(SystemTips(1), 1);
  EXPECT_EQ(CountEvents("fusiontip_ad_onclick:onclick"), 0) << "no ad is asked for";
  EXPECT_EQ(AdShows(), 0);
  EXPECT_TRUE(Tips->FusionRewardTip->IsOpenNow());
  // With no ad of either kind loaded the ad's tip comes first.
  Model->RewardedADIsLoad = false;
  Model->RewardedInterstitialADIsLoad = false;
  Tips->FusionRewardTip->RewardADBtnDown();
  // The storage is still full here, so both refusals apply. The count for id 1 staying at 1 shows
  // that the second click raised just the ad's tip.
  EXPECT_EQ(SystemTips(2), 1);
  EXPECT_EQ(SystemTips(1), 1);
}

TEST_F(OfferTipsTest, AMergeRewardTheTableLacksIsOfferedNoAd) {
  WaitForAds();
  DropEquipRow(1104);
  Tips->OpenFusionRewardTip(1104);
  RunSeconds(0.5);
  // Started after the opening, so that the count covers the lines written by the click alone.
  LogCapture log;
  Tips->FusionRewardTip->RewardADBtnDown();
  EXPECT_EQ(log.Count("Merge reward refused: equipment 1104 is not in Config/EquipConfig"), 1);
  EXPECT_EQ(AdShows(), 0);
  EXPECT_EQ(CountEvents("fusiontip_ad_onclick:onclick"), 0);
  EXPECT_EQ(ItemIn(1), 0);
}

// Each offer watched to the end grants what it promised and saves; closed early it grants
// nothing and stays open for another try.
TEST_F(OfferTipsTest, EachOfferGrantsOnlyWhenItsAdPays) {
  // The steps are kept as callables because each pass runs in a new world: they look up Tips and
  // Model when called, not when the table is built.
  struct Row {
    const char* Name;
    std::function<void()> Open;
    std::function<void()> Press;
    std::function<bool()> IsOpen;
    std::function<bool()> Granted;
    std::function<bool()> Saved;
  };
  // Captured by reference, so the row that opens the unlock offer sees the value assigned later in
  // each pass. A pointer kept from an earlier world would dangle.
  BagItem* hole7 = nullptr;
  const std::vector<Row> rows = {
      {"merge reward", [&] { Tips->OpenFusionRewardTip(1106); }, [&] { Tips->FusionRewardTip->RewardADBtn->Press(); },
       [&] { return Tips->FusionRewardTip->IsOpenNow(); }, [&] { return ItemIn(1) == 1106; },
       [&] { return Save()["HoleDataDic"]["1"] == 1; }},
      {"unlock hole", [&] { Tips->OpenUnLockHoleTip(hole7); }, [&] { Tips->UnLockHoleTip->RewardADBtn->Press(); },
       [&] { return Tips->UnLockHoleTip->IsOpenNow(); },
       // Exactly the hole that opened the offer, though hole 5 is locked too.
       [&] { return Model->HoleDataDic.At(7) == 0 && Model->HoleDataDic.At(5) == 2; },
       [&] { return Save()["HoleDataDic"]["7"] == 0; }},
      {"gold box in a run", [&] { Tips->OpenGoldBoxTip(); }, [&] { Tips->GoldBoxTip->RewardADBtn->Press(); },
       [&] { return Tips->GoldBoxTip->IsOpenNow(); },
       [&] { return Model->NowMoney == 1000 && Model->Money == 100; }, [&] { return Save()["Money"] == 100; }},
      {"gold box in the bag",
       [&] {
         // Away from a run the 1000 gold must go to Money, taking it from 100 to 1100. In the row
         // before, during a run, it goes to NowMoney and leaves Money, in the model and in the
         // save, at 100.
         Model->GameStage = game::GameModel::GameStageType::GameWaiting;
         Tips->OpenGoldBoxTip();
       },
       [&] { Tips->GoldBoxTip->RewardADBtn->Press(); }, [&] { return Tips->GoldBoxTip->IsOpenNow(); },
       [&] { return Model->Money == 1100 && Model->NowMoney == 0; }, [&] { return Save()["Money"] == 1100; }},
  };
  for (const Row& r : rows)
    for (bool watched : {true, false}) {
      SCOPED_TRACE(std::string(r.Name) + (watched ? ", watched" : ", closed early"));
      // GoogleTest has already called SetUp before the body, so each pass first takes that world
      // down. Four offers with two endings give eight separate worlds, and no reward or event
      // carries over.
      TearDown();
      SetUp();
      hole7 = Manager->GetBagItem(7);
      WaitForAds();
      r.Open();
      RunSeconds(0.5);
      r.Press();
      // The count is per world, so 1 means that this press asked for exactly one ad. Without it
      // the steps below would have no ad to watch or close.
      ASSERT_EQ(AdShows(), 1);
      if (watched) {
        WatchAd();
        EXPECT_TRUE(r.Granted());
        EXPECT_TRUE(r.Saved());
        EXPECT_FALSE(r.IsOpen());
      } else {
        CloseAd();
        // Two more frames give a reward that arrives late the chance to show up before its absence
        // is checked.
        Host.Run(2);
        EXPECT_FALSE(r.Granted());
        EXPECT_TRUE(r.IsOpen());
      }
    }
}

TEST_F(OfferTipsTest, MergeRewardGoesToTheHoleFreeWhenTheAdPays) {
  WaitForAds();
  Tips->OpenFusionRewardTip(1105);
  RunSeconds(0.5);
  Tips->FusionRewardTip->RewardADBtn->Press();
  // Hole 1 fills while the ad runs: the item goes to hole 2.
  Manager->AddEquip(Manager->GetBagItem(1), 1101);
  // The hole has to be chosen when the reward arrives. One remembered from the press would still
  // be hole 1, which now holds item 1101.
  WatchAd();
  EXPECT_EQ(ItemIn(2), 1105);
  const std::vector<std::string> expected = {"fusiontip_show:fusiontip", "fusiontip_ad_onclick:onclick",
                                             "fusiontip_ad_succeed:succeed"};
  // Compares the whole list in order, so an extra event, such as a give-up sent as the pop-up
  // closes, fails the test.
  EXPECT_EQ(Events(), expected) << "no give-up after a reward";
}

TEST_F(OfferTipsTest, AddTimeAdShowsAnInterstitialAndKeepsTheGameFrozen) {
  WaitForAds();
  // WaitForAds looks at the rewarded ad alone, so the interstitial this offer shows has to be
  // waited for separately.
  ASSERT_TRUE(Host.RunUntil([this] { return Model->InterstitialADIsLoad; }, 200));
  Tips->OpenAddTimeTip();
  RunSeconds(0.5);
  AddTime().RewardADBtn->Press();
  EXPECT_EQ(AdShows(), 1);
  WatchAd();
  EXPECT_TRUE(AddTime().IsOpenNow());
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_FALSE(Robot()->IsDie);
}

TEST_F(OfferTipsTest, DecliningAnOfferSendsItsGiveUpAndCloses) {
  // The offers are declined one after another in the same world, so the expected list also fixes
  // the order in which their events are sent.
  Tips->OpenFusionRewardTip(1104);
  RunSeconds(0.5);
  Tips->FusionRewardTip->ReturnBtn->Press();
  EXPECT_FALSE(Tips->FusionRewardTip->IsOpenNow());
  Tips->OpenUnLockHoleTip(Manager->GetBagItem(5));
  RunSeconds(0.5);
  Tips->UnLockHoleTip->ReturnBtn->Press();
  EXPECT_FALSE(Tips->UnLockHoleTip->IsOpenNow());
  Tips->OpenGoldBoxTip();
  RunSeconds(0.5);
  Tips->GoldBoxTip->BGBtn->Press();
  EXPECT_FALSE(Tips->GoldBoxTip->IsOpenNow());
  const std::vector<std::string> expected = {"fusiontip_show:fusiontip", "fusiontip_ad_giveup:giveup",
                                             "unlocktip_show:unlocktip", "unlocktip_ad_giveup:giveup"};
  EXPECT_EQ(Events(), expected) << "the gold box sends nothing";
  EXPECT_EQ(Model->HoleDataDic.At(5), 2);
}

// Any pop-up's component removed while its buttons stay (they hang under its object, and
// the close crosses of the check-in and the gold box are bound by the scene that builds
// them): a click then reaches nothing of the pop-up and touches no freed memory, which the
// sanitizer build would report.
TEST_F(OfferTipsTest, AClickAfterAnyPopUpIsGoneCallsNothing) {
  // The accessor is a plain function pointer, which lambdas without captures convert to. It is
  // called before and after the removal to see the manager's own reference turn null.
  struct Row {
    const char* Name;
    Component* (*Of)(game::TipManager& tips);
  };
  const Row rows[] = {
      {"add time", [](game::TipManager& t) -> Component* { return t.AddTimeTip.Get(); }},
      {"unlock hole", [](game::TipManager& t) -> Component* { return t.UnLockHoleTip.Get(); }},
      {"check-in", [](game::TipManager& t) -> Component* { return t.ClockInTip.Get(); }},
      {"wheel", [](game::TipManager& t) -> Component* { return t.DrawTip.Get(); }},
      {"gold box", [](game::TipManager& t) -> Component* { return t.GoldBoxTip.Get(); }},
      {"merge reward", [](game::TipManager& t) -> Component* { return t.FusionRewardTip.Get(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    Component* tip = row.Of(*Tips);
    ASSERT_NE(tip, nullptr);
    // Shown once, as by its first opening, the pop-up has bound its buttons.
    tip->GetGameObject()->SetActive(true);
    // Collected before the removal, since afterwards the component no longer leads to its object.
    const std::vector<Button*> found = tip->GetGameObject()->GetComponentsInChildren<Button>(true);
    const std::vector<Ref<Button>> buttons(found.begin(), found.end());
    int bound = 0;
    for (const Ref<Button>& b : buttons) bound += b->OnClick.ListenerCount();
    // Without a bound listener the clicks further down would prove nothing.
    ASSERT_GT(bound, 0);

    // Removes the component but leaves its object and buttons standing. The step after it lets the
    // removal take effect before the null check.
    Destroy(tip);
    Host.Step();
    ASSERT_EQ(row.Of(*Tips), nullptr);
    // Showing the pop-up may already have sent events, so the clicks are compared with this
    // snapshot and not with an empty list.
    const std::vector<std::string> before = Events();
    for (const Ref<Button>& b : buttons) {
      // Ref turns null with its object, so this shows that the button itself outlived the
      // component.
      ASSERT_TRUE(b);
      b->OnClick.Invoke();
    }
    Host.Step();
    EXPECT_EQ(Events(), before);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
  }
}

}  // namespace
}  // namespace gametest
