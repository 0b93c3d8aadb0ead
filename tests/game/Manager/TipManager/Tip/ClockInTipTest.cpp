#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "engine/Core/Log.h"
#include "engine/UI/Text.h"
#include "game/Manager/TipManager/Tip/ClockInRewardItem.h"
#include "game/Manager/TipManager/Tip/ClockInTip.h"
#include "tests/game/Manager/TipManager/Tip/PopupFixture.h"

namespace gametest {

using namespace engine;

namespace {

class ClockInTipTest : public PopupTest {
 protected:
  game::ClockInTip& Tip() const { return *Tips->ClockInTip; }
  void Open() {
    Tips->OpenClockInTip();
    RunSeconds(0.5);
  }
  void Close() {
    Tip().BGBtnDown();
    RunSeconds(0.5);
  }
  int Free(int day) const { return Model->CommonClockInDic.At(day); }
  int Ad(int day) const { return Model->AdClockInDic.At(day); }
  bool GetEnabled() const { return Tip().GetBtn->Interactable; }
  std::string GetCountdown() const {
    return Shown(Tip().GetBtnText.Get()) ? Tip().GetBtnText->GetText() : std::string("hidden");
  }
  // A mark of a cell: 'o' claimed, 'w' claimable, 'l' locked, '?' anything else.
  static char Mark(const game::ClockInRewardItem& cell) {
    const bool ok = cell.Ok->ActiveSelf(), wait = cell.Wait->ActiveSelf(), lock = cell.Lock->ActiveSelf();
    if (ok && !wait && !lock) return 'o';
    if (!ok && wait && !lock) return 'w';
    if (!ok && !wait && lock) return 'l';
    return '?';
  }
  std::string Marks(const std::vector<Ref<game::ClockInRewardItem>>& row) const {
    std::string s;
    for (const auto& cell : row) s += Mark(*cell);
    return s;
  }
};

TEST_F(ClockInTipTest, ANewGameOpensWithDayOneClaimableOnBothTracks) {
  Start(Utc(2027, 1, 3, 9));
  Open();
  EXPECT_TRUE(Tip().IsOpenNow());
  EXPECT_TRUE(Tip().GetBtn->Interactable);
  EXPECT_TRUE(Tip().AdBtn->Interactable);
  EXPECT_EQ(Marks(Tip().CommonRewardList), "wllllll");
  EXPECT_EQ(Marks(Tip().AdRewardList), "wllllll");
  EXPECT_EQ(GetCountdown(), "hidden");
  EXPECT_TRUE(Shown(Tip().AdBtnVFX.Get()));
  // Day 1 gives 200 gold on the free track and equipment 1101 on the ad track.
  EXPECT_EQ(Tip().CommonRewardList[0]->NumText->GetText(), "200");
  EXPECT_EQ(Tip().AdRewardList[0]->NumText->GetText(), "LV 1");
  EXPECT_EQ(CountEvents("clockintip_show:clockintip"), 1);
}

// One claim per track per UTC date, wherever the device is: the countdown runs to the next
// 00:00 UTC, an opening before it finds the track claimed, an opening after it finds the
// next day claimable.
struct ZoneRow {
  const char* Name;
  int64_t Offset;
  int64_t ClaimUtc;
  int64_t SecondsLeft;
  const char* Countdown;
};
// A failing row, and the test list, name the zone rather than dump the row's bytes.
void PrintTo(const ZoneRow& row, std::ostream* out) { *out << row.Name; }

class ClockInZoneTest : public ClockInTipTest, public ::testing::WithParamInterface<ZoneRow> {};

TEST_P(ClockInZoneTest, ClaimDayOneThenDayTwoOnTheNextUtcDate) {
  const ZoneRow& row = GetParam();
  Start(row.ClaimUtc, row.Offset);
  Open();
  const int moneyBefore = Model->Money;
  Tip().GetBtn->Press();
  EXPECT_EQ(Model->Money, moneyBefore + 200);
  EXPECT_EQ(Free(1), 3);
  EXPECT_EQ(Free(2), 1);
  EXPECT_EQ(Model->CommonClockInTime, row.ClaimUtc);
  EXPECT_FALSE(GetEnabled());
  EXPECT_EQ(Save()["Money"], moneyBefore + 200);
  EXPECT_EQ(Save()["CommonClockInTime"], row.ClaimUtc);
  EXPECT_EQ(Save()["CommonClockInDic"]["1"], 3);
  EXPECT_EQ(CountEvents("clockintip_common_onclick:1"), 1);
  Host.Step();
  EXPECT_EQ(GetCountdown(), row.Countdown);
  Close();

  // The last second of the claim's UTC date: nothing new.
  SetClock(row.ClaimUtc + row.SecondsLeft - 1, row.Offset);
  Open();
  EXPECT_FALSE(GetEnabled());
  EXPECT_EQ(Free(2), 1);
  EXPECT_EQ(Marks(Tip().CommonRewardList), "olllll" "l");
  Host.Step();
  EXPECT_EQ(GetCountdown(), "00:00:00");
  Tip().GetBtn->Press();
  EXPECT_EQ(Free(2), 1) << "a disabled button claims nothing";
  Close();

  // 00:00 UTC: day 2 opens, and it is equipment 1101 for the first free storage hole.
  SetClock(row.ClaimUtc + row.SecondsLeft, row.Offset);
  Open();
  EXPECT_TRUE(GetEnabled());
  EXPECT_EQ(Free(2), 2);
  EXPECT_EQ(Marks(Tip().CommonRewardList), "owlllll");
  EXPECT_EQ(ItemIn(1), 0);
  Tip().GetBtn->Press();
  EXPECT_EQ(ItemIn(1), 1101);
  EXPECT_EQ(Free(2), 3);
  EXPECT_EQ(Save()["CommonClockInDic"]["2"], 3);
  EXPECT_EQ(Save()["HoleDataDic"]["1"], 1);
  EXPECT_EQ(Marks(Tip().CommonRewardList), "oolllll");
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ClockInZoneTest,
    ::testing::Values(
        // 07:00 on the 3rd at UTC+8 is 23:00 UTC on the 2nd: an hour to go, not seventeen.
        ZoneRow{"UtcPlus8", 8 * kHour, Utc(2027, 1, 2, 23), kHour, "00:59:59"},
        // 20:00 on the 2nd at UTC-5 is already 01:00 UTC on the 3rd.
        ZoneRow{"UtcMinus5", -5 * kHour, Utc(2027, 1, 3, 1), 23 * kHour, "22:59:59"},
        ZoneRow{"Utc", 0, Utc(2027, 1, 3, 12, 30), 11 * kHour + 30 * 60, "11:29:59"},
        // The claim in the last seconds of a year.
        ZoneRow{"UtcPlus14NewYear", 14 * kHour, Utc(2026, 12, 31, 23, 59, 50), 10, "00:00:09"}),
    [](const ::testing::TestParamInfo<ZoneRow>& info) { return std::string(info.param.Name); });

TEST_F(ClockInTipTest, SkippedDaysOpenOnlyTheNextDayOneOpeningAtATime) {
  Start(Utc(2027, 2, 1, 10));
  Open();
  Tip().GetBtn->Press();
  Close();
  SetClock(Utc(2027, 2, 9, 10));
  Open();
  Close();
  Open();
  EXPECT_EQ(Marks(Tip().CommonRewardList), "owlllll") << "two openings on one new date open one day";
  EXPECT_EQ(Ad(1), 2);
  EXPECT_EQ(Ad(2), 1) << "the unclaimed ad track stays on day 1";
}

TEST_F(ClockInTipTest, CountdownsCloseThePopUpWhenTheyRunOut) {
  struct Row {
    const char* Name;
    bool AdClaimedToo;
    int ExitEvents;
  };
  for (const Row& r : {Row{"free track", false, 1}, Row{"both tracks", true, 2}}) {
    SCOPED_TRACE(r.Name);
    TearDown();
    SetUp();
    const int64_t claim = Utc(2027, 5, 5, 23, 59, 57);
    Start(claim, -5 * kHour);
    Model->CommonClockInTime = claim;
    Model->CommonClockInDic.Set(1, 3);
    if (r.AdClaimedToo) {
      Model->AdClockInTime = claim;
      Model->AdClockInDic.Set(1, 3);
    }
    Open();
    EXPECT_EQ(GetCountdown(), "00:00:02");
    EXPECT_EQ(Shown(Tip().AdBtnText.Get()), r.AdClaimedToo);
    EXPECT_EQ(Shown(Tip().AdBtnVFX.Get()), !r.AdClaimedToo);
    RunSeconds(2.4);
    EXPECT_TRUE(Tip().IsOpenNow());
    RunSeconds(0.2);
    EXPECT_FALSE(Tip().IsOpenNow());
    EXPECT_EQ(CountEvents("clockintip_exit:clockintip"), r.ExitEvents);
    RunSeconds(0.5);
    EXPECT_FALSE(Tip().GetGameObject()->ActiveSelf());
  }
}

TEST_F(ClockInTipTest, AClockSetBackKeepsTheClaimMadeToday) {
  const int64_t claim = Utc(2027, 3, 10, 20);
  Start(claim, 8 * kHour);
  Open();
  Tip().GetBtn->Press();
  Close();
  // A day back: the claim lies ahead of the clock and still counts as today's, until the
  // day after the claim's own date begins.
  SetClock(claim - kDay, 8 * kHour);
  Open();
  EXPECT_FALSE(GetEnabled());
  EXPECT_EQ(Free(2), 1);
  Host.Step();
  EXPECT_EQ(GetCountdown(), "27:59:59");
}

// Free gold claimed onto a full bank keeps the bank full: it never wraps to a negative.
TEST_F(ClockInTipTest, GoldClaimedOntoAFullBankStopsAtTheTop) {
  constexpr int kTop = std::numeric_limits<int>::max();
  Start(Utc(2027, 4, 1, 8));
  Model->Money = kTop - 1;
  Open();
  Tip().GetBtn->Press();  // the free track's day 1 is gold
  EXPECT_EQ(Free(1), 3);
  EXPECT_EQ(Model->Money, kTop);
  EXPECT_EQ(Save()["Money"], kTop);
}

TEST_F(ClockInTipTest, AFullBagRefusesEquipmentButNotFreeGold) {
  Start(Utc(2027, 4, 1, 8));
  WaitForAds();
  FillStorage();
  Open();
  // The ad track needs a free hole before any ad, whatever its reward.
  Tip().AdBtn->Press();
  EXPECT_EQ(SystemTips(1), 1);
  EXPECT_EQ(AdShows(), 0);
  EXPECT_EQ(Ad(1), 2);
  // The free track's day 1 is gold: no hole needed.
  Tip().GetBtn->Press();
  EXPECT_EQ(Free(1), 3);
  Close();

  SetClock(Utc(2027, 4, 2, 8));
  Open();
  const std::string saved = ReadFile(SavePath());
  Tip().GetBtn->Press();
  EXPECT_EQ(SystemTips(1), 2);
  EXPECT_EQ(Free(2), 2) << "day 2 is equipment and stays claimable";
  EXPECT_TRUE(GetEnabled());
  EXPECT_EQ(ReadFile(SavePath()), saved);
  EXPECT_EQ(CountEvents("clockintip_common_onclick:2"), 0);

  // No ad of either kind loaded: tip 2 comes first.
  Model->RewardedADIsLoad = false;
  Model->RewardedInterstitialADIsLoad = false;
  Tip().AdBtn->Press();
  EXPECT_EQ(SystemTips(2), 1);
}

// The ad track's claim is made when the ad pays, whether or not the pop-up is still open:
// what the ad paid for is never lost.
TEST_F(ClockInTipTest, AWatchedAdClaimsTheAdTracksDayEvenAfterThePopUpClosed) {
  struct Row {
    const char* Name;
    bool CloseFirst;
  };
  for (const Row& r : {Row{"open", false}, Row{"closed", true}}) {
    SCOPED_TRACE(r.Name);
    TearDown();
    SetUp();
    const int64_t now = Utc(2027, 1, 2, 23, 30);
    Start(now, 8 * kHour);
    WaitForAds();
    Open();
    Tip().AdBtn->Press();
    ASSERT_EQ(AdShows(), 1);
    if (r.CloseFirst) Tip().BGBtnDown();
    WatchAd();
    // Day 1 of the ad track is equipment 1101, into the first free storage hole.
    EXPECT_EQ(ItemIn(1), 1101);
    EXPECT_EQ(Ad(1), 3);
    EXPECT_EQ(Model->AdClockInTime, now);
    EXPECT_EQ(Save()["AdClockInDic"]["1"], 3);
    EXPECT_EQ(Save()["AdClockInTime"], now);
    EXPECT_EQ(CountEvents("clockintip_ad_onclick:1"), 1);
    EXPECT_FALSE(Tip().AdBtn->Interactable);
    if (!r.CloseFirst) {
      EXPECT_EQ(Marks(Tip().AdRewardList), "ollllll");
      EXPECT_EQ(Tip().AdBtnText->GetText(), "00:29:59");
      EXPECT_FALSE(Shown(Tip().AdBtnVFX.Get()));
    }
  }
}

TEST_F(ClockInTipTest, AnAdThatDoesNotPayOrFindsTheBagFullClaimsNothing) {
  Start(Utc(2027, 1, 5, 10));
  WaitForAds();
  Open();
  Tip().AdBtn->Press();
  CloseAd();
  EXPECT_EQ(Ad(1), 2);
  EXPECT_TRUE(Tip().AdBtn->Interactable);

  WaitForAds();
  Tip().AdBtn->Press();
  // The bag fills up while the ad runs: the day stays claimable for another ad.
  FillStorage();
  const std::string saved = ReadFile(SavePath());
  WatchAd();
  EXPECT_EQ(Ad(1), 2);
  EXPECT_EQ(Model->AdClockInTime, 0);
  EXPECT_TRUE(Tip().AdBtn->Interactable);
  EXPECT_EQ(ReadFile(SavePath()), saved);
  EXPECT_EQ(CountEvents("clockintip_ad_onclick:1"), 0);
}

// An item reward whose equipment the table lacks (a row that did not load) is never given
// for nothing: the day stays claimable, no ad is watched for it, one line says why.
TEST_F(ClockInTipTest, AnItemRewardTheTableLacksUsesNoDayUp) {
  struct Row {
    const char* Name;
    bool AdTrack;
    bool DuringTheAd;  // the row goes missing while the ad runs
    const char* Said;
  };
  const Row rows[] = {
      {"free track, unknown item id", false, false, "Free check-in of day 1 refused: equipment 9999 is not in Config/EquipConfig"},
      {"ad track, row missing", true, false, "Ad check-in of day 1 refused: equipment 1101 is not in Config/EquipConfig"},
      {"ad track, row gone when the ad pays", true, true, "Ad check-in of day 1 refused: equipment 1101"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TearDown();
    SetUp();
    Start(Utc(2027, 1, 5, 10));
    WaitForAds();
    auto& day1 = *Model->ClockInConfigDic.At(1);
    day1.RewardType = 1;
    day1.RewardID = 9999;
    if (r.AdTrack && !r.DuringTheAd) DropEquipRow(1101);
    Open();
    const std::string saved = ReadFile(SavePath());
    const int money = Model->Money;
    LogCapture log;
    if (r.AdTrack) {
      Tip().AdBtn->Press();
      if (r.DuringTheAd) {
        DropEquipRow(1101);
        WatchAd();
      } else {
        EXPECT_EQ(AdShows(), 0) << "no ad is shown for a reward that cannot be given";
      }
    } else {
      Tip().GetBtn->Press();
    }
    EXPECT_EQ(log.Count(r.Said), 1);
    EXPECT_EQ(r.AdTrack ? Ad(1) : Free(1), 2) << "the day stays claimable";
    EXPECT_EQ(r.AdTrack ? Model->AdClockInTime : Model->CommonClockInTime, 0);
    EXPECT_TRUE((r.AdTrack ? Tip().AdBtn : Tip().GetBtn)->Interactable);
    EXPECT_EQ(ItemIn(1), 0);
    EXPECT_EQ(Model->Money, money);
    if (r.DuringTheAd) {
      // The ad's end saves the state as it stands, the day still claimable.
      EXPECT_EQ(Save()["AdClockInDic"]["1"], 2);
      EXPECT_EQ(Save()["AdClockInTime"], 0);
    } else {
      EXPECT_EQ(ReadFile(SavePath()), saved);
    }
    EXPECT_EQ(CountEvents(r.AdTrack ? "clockintip_ad_onclick:1" : "clockintip_common_onclick:1"), 0);
  }
}

TEST_F(ClockInTipTest, ClaimingDaySevenHidesTheTrackButton) {
  Start(Utc(2027, 6, 1, 8));
  for (int day = 1; day <= 6; ++day) Model->CommonClockInDic.Set(day, 3);
  Model->CommonClockInTime = Utc(2027, 5, 31, 8);
  Open();
  EXPECT_EQ(Marks(Tip().CommonRewardList), "oooooow");
  EXPECT_EQ(Tip().CommonRewardList[6]->NumText->GetText(), "LV 4");
  Tip().GetBtn->Press();
  EXPECT_EQ(ItemIn(1), 1104);
  EXPECT_FALSE(Tip().GetBtn->GetGameObject()->ActiveSelf());
  Close();
  SetClock(Utc(2027, 6, 9, 8));
  Open();
  EXPECT_EQ(Marks(Tip().CommonRewardList), "ooooooo");
  EXPECT_FALSE(Tip().GetBtn->GetGameObject()->ActiveSelf());
}

// The clock set back after the pop-up opened, onto the date of the track's last claim: the
// press, or the ad's payment when the clock moves while the ad runs, claims nothing a
// second time that date; the track shuts with its countdown and opens on the next date.
TEST_F(ClockInTipTest, AClockSetBackWhileOpenGivesNoSecondClaimThatDate) {
  struct Row {
    const char* Name;
    bool AdTrack;
    bool BackDuringAd;
  };
  for (const Row& r : {Row{"free track", false, false}, Row{"ad track, back before the press", true, false},
                       Row{"ad track, back while the ad runs", true, true}}) {
    SCOPED_TRACE(r.Name);
    TearDown();
    SetUp();
    const int64_t first = Utc(2027, 5, 10, 22);
    Start(first, 8 * kHour);
    WaitForAds();
    Open();
    Button* button = r.AdTrack ? Tip().AdBtn.Get() : Tip().GetBtn.Get();
    auto claim = [&] {
      button->Press();
      if (r.AdTrack) WatchAd();
    };
    auto day = [&](int d) { return r.AdTrack ? Ad(d) : Free(d); };
    const int64_t& claimTime = r.AdTrack ? Model->AdClockInTime : Model->CommonClockInTime;
    claim();
    ASSERT_EQ(day(1), 3);
    Close();

    SetClock(first + kDay, 8 * kHour);
    WaitForAds();
    Open();
    ASSERT_TRUE(button->Interactable) << "day 2 is due on the next date";
    const int shows = AdShows();
    if (r.BackDuringAd) {
      button->Press();
      ASSERT_TRUE(Host.RunUntil([this] { return AdShowing(); }, 10));
      SetClock(first - kHour, 8 * kHour);
      WatchAd();
    } else {
      SetClock(first - kHour, 8 * kHour);
      button->Press();
      Host.Run(2);
      EXPECT_EQ(AdShows(), shows) << "no ad for a claim the clock refuses";
    }
    EXPECT_EQ(day(2), 2);
    EXPECT_EQ(claimTime, first);
    EXPECT_FALSE(button->Interactable);
    // 21:00 UTC on day 1's date: three hours to the next claim.
    Text* countdown = r.AdTrack ? Tip().AdBtnText.Get() : Tip().GetBtnText.Get();
    Host.Step();
    EXPECT_TRUE(Shown(countdown));
    EXPECT_EQ(countdown->GetText(), "02:59:59");
    Close();

    SetClock(first + kDay + kHour, 8 * kHour);
    WaitForAds();
    Open();
    claim();
    EXPECT_EQ(day(2), 3);
    EXPECT_EQ(claimTime, first + kDay + kHour);
  }
}

}  // namespace
}  // namespace gametest
