#include <gtest/gtest.h>

#include "engine/Core/Log.h"

#include <cmath>
#include <limits>

#include "engine/Core/Random.h"
#include "engine/UI/RectTransform.h"
#include "game/Controller/MainGameController.h"
#include "game/Manager/TipManager/Tip/ClockInTip.h"
#include "game/Manager/TipManager/Tip/DrawTip.h"
#include "game/Manager/TipManager/Tip/EquipIcon.h"
#include "game/Manager/TipManager/Tip/WheelPrize.h"
#include "game/View/UIView/MainGameView.h"
#include "tests/game/Manager/TipManager/Tip/PopupFixture.h"

namespace gametest {

using namespace engine;

namespace {

class DrawTipTest : public PopupTest {
 protected:
  game::DrawTip& Tip() const { return *Tips->DrawTip; }
  void Open() {
    Tips->OpenDrawTip();
    RunSeconds(0.5);
  }
  float PointerAngle() const { return Tip().Pointer->GetTransform()->LocalEulerAngles().z; }
  void SetPointer(float degrees) { Tip().Pointer->GetTransform()->SetLocalEulerAngles({0, 0, degrees}); }
  // Runs frames until the spin under way has stopped; the seconds it took.
  double FinishSpin() {
    int frames = 0;
    while (Tip().IsRotating() && frames < 200) {
      Host.Step();
      ++frames;
    }
    EXPECT_FALSE(Tip().IsRotating());
    return frames * 0.05;
  }
  bool SpinShown() const { return Tip().SpinBtn->GetGameObject()->ActiveSelf(); }
  bool AdSpinShown() const { return Tip().AdSpinBtn->GetGameObject()->ActiveSelf(); }
};

TEST_F(DrawTipTest, AFreeSpinStartsFastSlowsAtAFixedRateAndPaysWhereItStops) {
  Start(Utc(2027, 1, 3, 9));
  Open();
  EXPECT_TRUE(Tip().RedPoint());
  EXPECT_TRUE(SpinShown());
  EXPECT_FALSE(AdSpinShown());
  SetPointer(100);
  Tip().SpinBtn->Press();
  EXPECT_EQ(Model->CommonDrawTime, Utc(2027, 1, 3, 9));
  EXPECT_FALSE(Tip().SpinBtn->Interactable);
  const float speed = Tip().RotateSpeed();
  EXPECT_GE(speed, 800.0f);
  EXPECT_LE(speed, 1199.0f);
  EXPECT_EQ(speed, std::floor(speed)) << "a whole number of degrees a second";

  Host.Step();
  EXPECT_NEAR(Tip().RotateSpeed(), speed - 500 * 0.05f, 1e-3f);
  // Each frame turns the pointer by the speed after that frame's slowing.
  EXPECT_NEAR(PointerAngle(), std::fmod(100 + (speed - 25) * 0.05f, 360.0f), 0.05f);
  // Quitting in mid-spin leaves no record of it: nothing is saved before the spin ends.
  EXPECT_EQ(Save()["CommonDrawTime"], 0);

  const int money = Model->Money;
  const double seconds = FinishSpin() + 0.05;
  EXPECT_NEAR(seconds, speed / 500.0, 0.051);
  EXPECT_EQ(Tip().RotateSpeed(), 0.0f);
  EXPECT_EQ(Model->DrawCount, 1);
  const game::WheelPrize prize = game::WheelPrize::At(game::WheelPrize::WholeDegrees(PointerAngle()));
  if (prize.IsGold()) {
    EXPECT_EQ(Model->Money, money + 1000);
  } else {
    EXPECT_EQ(ItemIn(1), prize.EquipID);
    EXPECT_EQ(Model->Money, money);
  }
  EXPECT_EQ(Save()["Money"], Model->Money);
  EXPECT_EQ(Save()["DrawCount"], 1);
  EXPECT_EQ(Save()["CommonDrawTime"], Utc(2027, 1, 3, 9));
  // The free spin is spent: the ad spin takes its place.
  Host.Step();
  EXPECT_FALSE(SpinShown());
  EXPECT_TRUE(AdSpinShown());
  EXPECT_TRUE(Tip().RedPoint());
}

// The prize where the pointer comes to rest, granted into the bag or the banked gold:
// each spin is started so that it ends on a chosen angle.
TEST_F(DrawTipTest, ThePrizeIsTheSectorUnderTheStoppedPointer) {
  Start(Utc(2027, 1, 3, 9));
  Open();
  struct Row {
    float Stop;
    int EquipID;
  };
  const Row rows[] = {{22.5f, 0}, {23.5f, 1104}, {134, 1105}, {225, 1106}, {337.5f, 1107}, {338.5f, 0}, {359.5f, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Stop);
    // A first spin from 0 shows how far this speed turns; the next starts that far before
    // the chosen stop. The same seed gives the same speed both times.
    Random::InitState(99);
    SetPointer(0);
    Tip().StartRotation();
    FinishSpin();
    const float travel = PointerAngle();
    Model->DrawCount = 0;
    Model->Money = 0;
    const game::EquipList owned = Model->EquipDataList;
    for (const auto& e : owned)
      if (e->HoleID <= 10) Manager->SubEquip(Manager->GetBagItem(e->HoleID), e);
    Random::InitState(99);
    SetPointer(r.Stop - travel);
    Tip().StartRotation();
    FinishSpin();
    ASSERT_NEAR(PointerAngle(), r.Stop, 0.01f);
    EXPECT_EQ(ItemIn(1), r.EquipID);
    EXPECT_EQ(Model->Money, r.EquipID == 0 ? 1000 : 0);
  }
}

TEST_F(DrawTipTest, OneFreeSpinPerUtcDateInAnyZone) {
  struct Row {
    const char* Name;
    int64_t Offset;
  };
  for (const Row& r : {Row{"UTC+8", 8 * kHour}, Row{"UTC-5", -5 * kHour}}) {
    SCOPED_TRACE(r.Name);
    TearDown();
    SetUp();
    // 23:30 UTC: the next spin opens half an hour later, whatever the local date says.
    Start(Utc(2027, 7, 1, 23, 30), r.Offset);
    Open();
    Tip().SpinBtn->Press();
    FinishSpin();
    Tip().ReturnBtn->Press();
    RunSeconds(0.5);
    SetClock(Utc(2027, 7, 1, 23, 59, 59), r.Offset);
    EXPECT_EQ(Tip().RedPoint(), true) << "the ad spin is still to be had";
    Open();
    EXPECT_FALSE(Tip().SpinBtn->Interactable);
    const int64_t spun = Model->CommonDrawTime;
    Tip().SpinBtn->Press();
    EXPECT_FALSE(Tip().IsRotating());
    EXPECT_EQ(Model->CommonDrawTime, spun);
    Tip().ReturnBtn->Press();
    RunSeconds(0.5);
    SetClock(Utc(2027, 7, 2, 0), r.Offset);
    Open();
    EXPECT_TRUE(Tip().SpinBtn->Interactable);
    Host.Step();
    EXPECT_TRUE(SpinShown());
  }
}

TEST_F(DrawTipTest, RedPointFollowsBothSpinsOfTheDay) {
  Start(Utc(2027, 8, 8, 12));
  const int64_t today = Utc(2027, 8, 8, 1), yesterday = Utc(2027, 8, 7, 23), ahead = Utc(2027, 8, 9, 3);
  struct Row {
    int64_t Free, Ad;
    bool Dot;
  };
  for (Row r : {Row{0, 0, true}, Row{today, 0, true}, Row{0, today, true}, Row{today, today, false},
                Row{yesterday, today, true}, Row{today, yesterday, true}, Row{ahead, today, false}}) {
    Model->CommonDrawTime = r.Free;
    Model->AdDrawTime = r.Ad;
    EXPECT_EQ(Tip().RedPoint(), r.Dot) << r.Free << " " << r.Ad;
  }
}

TEST_F(DrawTipTest, AFullBagRefusesTheSpinBeforeItStarts) {
  Start(Utc(2027, 1, 3, 9));
  WaitForAds();
  FillStorage();
  Open();
  Tip().SpinBtn->Press();
  EXPECT_EQ(SystemTips(1), 1);
  EXPECT_FALSE(Tip().IsRotating());
  EXPECT_TRUE(Tip().SpinBtn->Interactable);
  EXPECT_EQ(Model->CommonDrawTime, 0);
  Tip().AdSpinBtnDown();
  EXPECT_EQ(SystemTips(1), 2);
  EXPECT_EQ(AdShows(), 0);
  EXPECT_EQ(Model->AdDrawTime, 0);
}

TEST_F(DrawTipTest, AWheelWhosePrizeTheTableLacksDoesNotTurnAndUsesNoSpin) {
  Start(Utc(2027, 1, 3, 9));
  WaitForAds();
  DropEquipRow(1106);
  Open();
  LogCapture log;
  Tip().SpinBtn->Press();
  EXPECT_EQ(log.Count("Wheel spin refused: equipment 1106 is not in Config/EquipConfig"), 1);
  EXPECT_FALSE(Tip().IsRotating());
  EXPECT_TRUE(Tip().SpinBtn->Interactable);
  EXPECT_EQ(Model->CommonDrawTime, 0);
  Tip().AdSpinBtnDown();
  EXPECT_EQ(log.Count("Wheel spin refused"), 2);
  EXPECT_EQ(AdShows(), 0) << "no ad is watched for it";
  EXPECT_EQ(Model->AdDrawTime, 0);
  EXPECT_EQ(Model->DrawCount, 0);
}

TEST_F(DrawTipTest, TwoSpinsFillTheBoxWhichPaysAndStartsAgain) {
  Start(Utc(2027, 1, 3, 9));
  Open();
  Host.Step();
  EXPECT_FALSE(Tip().BoxBtn->Interactable);
  EXPECT_FLOAT_EQ(Tip().ProggressBar->FillAmount(), 0.0f);
  Tip().StartRotation();
  FinishSpin();
  Host.Step();
  EXPECT_FLOAT_EQ(Tip().ProggressBar->FillAmount(), 0.5f);
  EXPECT_FALSE(Tip().BoxBtn->Interactable);
  Tip().StartRotation();
  FinishSpin();
  Tip().StartRotation();
  FinishSpin();
  Host.Step();
  EXPECT_EQ(Model->DrawCount, 3);
  EXPECT_FLOAT_EQ(Tip().ProggressBar->FillAmount(), 1.0f);
  EXPECT_TRUE(Tip().BoxBtn->Interactable);
  const int money = Model->Money;
  Tip().BoxBtn->Press();
  EXPECT_EQ(Model->Money, money + 1000);
  EXPECT_EQ(Model->DrawCount, 0) << "spins beyond the second are not carried over";
  EXPECT_EQ(Save()["DrawCount"], 0);
  EXPECT_EQ(Save()["Money"], money + 1000);
  Host.Step();
  EXPECT_FALSE(Tip().BoxBtn->Interactable);
}

// On a bank and a spin count at the top of their range, the wheel's gold and the box's gold
// keep the bank full and the count stays at the top: nothing wraps round to a negative.
TEST_F(DrawTipTest, AtTheTopOfTheRangeTheWheelsGoldAndCountStop) {
  constexpr int kTop = std::numeric_limits<int>::max();
  Start(Utc(2027, 1, 3, 9));
  Open();
  // A spin from 0 shows how far this speed turns; the next, with the same speed, stops on
  // a gold sector.
  Random::InitState(99);
  SetPointer(0);
  Tip().StartRotation();
  FinishSpin();
  const float travel = PointerAngle();
  Model->Money = kTop - 10;
  Model->DrawCount = kTop;
  Random::InitState(99);
  SetPointer(0 - travel);
  Tip().StartRotation();
  FinishSpin();
  ASSERT_TRUE(game::WheelPrize::At(game::WheelPrize::WholeDegrees(PointerAngle())).IsGold());
  EXPECT_EQ(Model->Money, kTop);
  EXPECT_EQ(Model->DrawCount, kTop);
  EXPECT_EQ(Save()["Money"], kTop);
  Host.Step();
  EXPECT_FLOAT_EQ(Tip().ProggressBar->FillAmount(), 1.0f);
  Model->Money = kTop - 5;
  Tip().BoxBtn->Press();
  EXPECT_EQ(Model->Money, kTop);
  EXPECT_EQ(Model->DrawCount, 0);
  EXPECT_EQ(Save()["Money"], kTop);
}

TEST_F(DrawTipTest, ASpinStandsStillAtTimeScaleZeroAndHoldsTheReturnButton) {
  Start(Utc(2027, 1, 3, 9));
  Open();
  Tip().SpinBtn->Press();
  Host.Step();
  const float angle = PointerAngle(), speed = Tip().RotateSpeed();
  Time::SetTimeScale(0);
  Host.Run(20);
  EXPECT_EQ(PointerAngle(), angle);
  EXPECT_EQ(Tip().RotateSpeed(), speed);
  Tip().ReturnBtn->Press();
  EXPECT_TRUE(Tip().IsOpenNow()) << "no closing in mid-spin";
  Time::SetTimeScale(1);
  FinishSpin();
  Tip().ReturnBtn->Press();
  EXPECT_FALSE(Tip().IsOpenNow());
  EXPECT_EQ(CountEvents("drawtip_ad_giveup:giveup"), 1);
  EXPECT_EQ(CountEvents("drawtip_show:drawtip"), 1);
}

// The ad spin is recorded and saved as soon as the ad pays, before the wheel turns: a
// restart in mid-spin can neither offer the paid spin again nor replay it.
TEST_F(DrawTipTest, AnAdSpinIsRecordedAndSavedWhenTheAdPays) {
  const int64_t now = Utc(2027, 9, 9, 21);
  Start(now, -5 * kHour);
  WaitForAds();
  Open();
  Tip().SpinBtn->Press();
  FinishSpin();
  Host.Step();
  ASSERT_TRUE(AdSpinShown());
  Tip().AdSpinBtn->Press();
  EXPECT_EQ(CountEvents("drawtip_ad_onclick:onclick"), 1);
  ASSERT_EQ(AdShows(), 1);
  EXPECT_FALSE(Tip().IsRotating()) << "no spin before the ad pays";
  ASSERT_TRUE(Host.RunUntil([this] { return Tip().IsRotating(); }, 400));
  EXPECT_EQ(CountEvents("drawtip_ad_succeed:succeed"), 1);
  EXPECT_EQ(Model->AdDrawTime, now);
  EXPECT_EQ(Save()["AdDrawTime"], now);
  EXPECT_FALSE(Tip().AdSpinBtn->Interactable);
  FinishSpin();
  EXPECT_EQ(Model->DrawCount, 2);
  EXPECT_EQ(Save()["DrawCount"], 2);
  Host.Step();
  EXPECT_FALSE(SpinShown());
  EXPECT_FALSE(AdSpinShown());
  EXPECT_FALSE(Tip().RedPoint());
  Tip().ReturnBtn->Press();
  RunSeconds(0.5);
  // The same UTC day, reopened: both spins are spent.
  Open();
  EXPECT_FALSE(Tip().SpinBtn->Interactable);
  EXPECT_FALSE(Tip().AdSpinBtn->Interactable);
  Tip().AdSpinBtn->Press();
  EXPECT_EQ(AdShows(), 1) << "no second ad spin today";
}

TEST_F(DrawTipTest, AnAdClosedEarlyGivesNoSpin) {
  Start(Utc(2027, 9, 9, 9));
  WaitForAds();
  Open();
  Tip().AdSpinBtnDown();
  CloseAd();
  Host.Run(5);
  EXPECT_FALSE(Tip().IsRotating());
  EXPECT_EQ(Model->AdDrawTime, 0);
  EXPECT_TRUE(Tip().AdSpinBtn->Interactable);
  EXPECT_EQ(CountEvents("drawtip_ad_succeed:succeed"), 0);
}

// Closing either pop-up brings the bag's red dots up to date.
TEST_F(DrawTipTest, ClosingTheCheckInOrTheWheelRefreshesTheBagsDots) {
  Start(Utc(2027, 1, 3, 9));
  game::MainGameView* bag = Manager->MainGameView()->m_View.Get();
  bag->ClockInBtnRedPoint->SetActive(false);
  bag->DrawBtnRedPoint->SetActive(false);
  Tips->OpenClockInTip();
  RunSeconds(0.5);
  Tips->ClockInTip->BGBtnDown();
  EXPECT_TRUE(bag->ClockInBtnRedPoint->ActiveSelf()) << "day 1 is claimable";
  EXPECT_TRUE(bag->DrawBtnRedPoint->ActiveSelf());

  Model->CommonClockInDic.Set(1, 3);
  Model->AdClockInDic.Set(1, 3);
  Model->CommonDrawTime = Model->AdDrawTime = Utc(2027, 1, 3, 8);
  Open();
  Tip().ReturnBtn->Press();
  EXPECT_FALSE(bag->DrawBtnRedPoint->ActiveSelf()) << "both spins spent today";
  EXPECT_FALSE(bag->ClockInBtnRedPoint->ActiveSelf());
}

// The wheel's art agrees with the prize table: turned to any sector's angle, the prize
// picture standing under the pointer on top is that sector's prize.
TEST_F(DrawTipTest, ThePrizeUnderThePointerMarkIsThePrizeOfTheAngle) {
  Start(Utc(2027, 1, 3, 9));
  Open();
  Transform* wheel = Tip().Pointer->GetTransform();
  for (int sector = 0; sector < game::WheelPrize::kSectors; ++sector) {
    const float angle = 45.0f * static_cast<float>(sector);
    SetPointer(angle);
    Transform* top = nullptr;
    for (int i = 0; i < wheel->ChildCount(); ++i) {
      Transform* slot = wheel->GetChild(i);
      if (!top || slot->Position().y > top->Position().y) top = slot;
    }
    ASSERT_NE(top, nullptr);
    const game::WheelPrize prize = game::WheelPrize::At(static_cast<int>(angle));
    EXPECT_NEAR(top->Position().x, wheel->Position().x, 1.0f) << "straight above the hub";
    auto* icon = top->GetGameObject()->GetComponent<game::EquipIcon>();
    EXPECT_EQ(icon ? icon->EquipID : 0, prize.EquipID) << angle;
  }
}

// The clock set back after the wheel opened, onto the date of the last spin of a kind: the
// press, or the ad's payment when the clock moves while the ad runs, gives no second spin
// of that kind that date.
TEST_F(DrawTipTest, AClockSetBackWhileOpenGivesNoSecondSpinThatDate) {
  struct Row {
    const char* Name;
    bool AdSpin;
    bool BackDuringAd;
  };
  for (const Row& r : {Row{"free spin", false, false}, Row{"ad spin, back before the press", true, false},
                       Row{"ad spin, back while the ad runs", true, true}}) {
    SCOPED_TRACE(r.Name);
    TearDown();
    SetUp();
    const int64_t first = Utc(2027, 8, 4, 20);
    Start(first);
    WaitForAds();
    auto spinBoth = [&] {
      Open();
      Tip().SpinBtn->Press();
      FinishSpin();
      Host.Step();
      if (r.AdSpin) {
        Tip().AdSpinBtn->Press();
        WatchAd();
        FinishSpin();
      }
    };
    spinBoth();
    Tip().ReturnBtn->Press();
    RunSeconds(0.5);

    SetClock(first + kDay);
    WaitForAds();
    Open();
    if (r.AdSpin) {
      Tip().SpinBtn->Press();
      FinishSpin();
      Host.Step();
      ASSERT_TRUE(AdSpinShown());
    }
    Button* button = r.AdSpin ? Tip().AdSpinBtn.Get() : Tip().SpinBtn.Get();
    const int shows = AdShows();
    const int before = Model->DrawCount;
    if (r.BackDuringAd) {
      button->Press();
      ASSERT_TRUE(Host.RunUntil([this] { return AdShowing(); }, 10));
      SetClock(first - kHour);
      WatchAd();
    } else {
      SetClock(first - kHour);
      button->Press();
      Host.Run(2);
      EXPECT_EQ(AdShows(), shows);
    }
    EXPECT_FALSE(Tip().IsRotating());
    EXPECT_EQ(Model->DrawCount, before);
    EXPECT_EQ(r.AdSpin ? Model->AdDrawTime : Model->CommonDrawTime, first);
    EXPECT_FALSE(button->Interactable);
  }
}

}  // namespace
}  // namespace gametest
