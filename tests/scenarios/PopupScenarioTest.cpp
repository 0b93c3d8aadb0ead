#ifdef RA_HAS_SCRIPT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/Model/GameModel.h"
#include "tests/scenarios/ScriptScenario.h"

namespace {

using scenario::ScriptRun;

class PopupScenario : public scenario::ScriptScenario {
 protected:
  static std::string Replace(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
      text.replace(at, key.size(), value);
    return text;
  }
  static bool CanPress(const engine::JsonText::Value& state, const std::string& fragment) {
    for (const auto& path : state["buttons"])
      if (path.get<std::string>().find(fragment) != std::string::npos) return true;
    return false;
  }
};

struct ZoneRow {
  const char* Name;
  const char* Claim;
  const char* Same;
  const char* Next;
  int64_t ClaimUtc;
};

// Day 1 claimed, the same UTC date again (nothing new), then the next UTC date (day 2),
// where local midnight and the UTC date disagree.
TEST_F(PopupScenario, CheckInOpensOneDayPerUtcDate) {
  const ZoneRow rows[] = {
      // 07:00 local on the 3rd is 23:00 UTC on the 2nd; local midnight has passed, UTC's has not.
      {"UTC+8", "2027-01-03T07:00:00+08:00", "2027-01-03T07:59:00+08:00", "2027-01-03T08:00:01+08:00",
       1798930800},
      // 20:00 local on the 2nd is 01:00 UTC on the 3rd; the next UTC date begins at 19:00 local.
      {"UTC-5", "2027-01-02T20:00:00-05:00", "2027-01-03T18:59:00-05:00", "2027-01-03T19:00:01-05:00",
       1798938000},
  };
  for (const ZoneRow& r : rows) {
    SCOPED_TRACE(r.Name);
    // Each zone starts a new game.
    std::filesystem::remove(SavePath());
    std::string text = ReadFile(std::string(RA_SOURCE_DIR) + "/tests/scenarios/scripts/checkin-by-utc-day.script");
    text = Replace(Replace(Replace(text, "{claim}", r.Claim), "{same}", r.Same), "{next}", r.Next);
    const ScriptRun run = Play(text, 7, 1.0f / 30.0f);
    ASSERT_EQ(run.ExitCode, 0) << run.Error;
    const auto& claimed = run.State("claimed.json");
    EXPECT_NEAR(claimed["model"]["CommonClockInTime"].get<double>(), r.ClaimUtc, 2.0);
    EXPECT_FALSE(CanPress(claimed, "GetBtn"));
    EXPECT_FALSE(CanPress(run.State("same-day.json"), "GetBtn")) << "nothing new on the same UTC date";
    EXPECT_TRUE(CanPress(run.State("next-day.json"), "GetBtn")) << "day 2 is claimable";
    const game::GameModel* model = game::GameModel::Instance();
    EXPECT_EQ(model->CommonClockInDic.At(1), 3);
    EXPECT_EQ(model->CommonClockInDic.At(2), 2);
  }
}

// One free spin and one ad spin a day; an ad closed early gives no spin; the unlock-hole
// offer frees its hole only for a watched ad.
TEST_F(PopupScenario, WheelSpinsTwiceADayAndTheUnlockOfferPaysOnlyForAWatchedAd) {
  const ScriptRun run = PlayFile("wheel-and-unlock.script", 7, 1.0f / 30.0f);
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const int64_t spunAt = 1803873600;  // 2027-03-01T04:00:00Z
  const auto& free = run.State("free-spin.json");
  EXPECT_NEAR(free["model"]["CommonDrawTime"].get<double>(), spunAt, 5.0);
  EXPECT_EQ(free["model"]["DrawCount"], 1);
  EXPECT_TRUE(CanPress(free, "AdSpinBtn"));
  const auto& closed = run.State("ad-closed.json");
  EXPECT_EQ(closed["model"]["AdDrawTime"], 0);
  EXPECT_EQ(closed["model"]["DrawCount"], 1);
  const auto& paid = run.State("ad-spin.json");
  EXPECT_NEAR(paid["model"]["AdDrawTime"].get<double>(), spunAt, 30.0);
  EXPECT_EQ(paid["model"]["DrawCount"], 2);
  const auto& again = run.State("same-day.json");
  EXPECT_FALSE(CanPress(again, "SpinBtn")) << "both spins of the day are spent";
  EXPECT_TRUE(CanPress(again, "BoxBtn")) << "two spins fill the box";

  EXPECT_TRUE(CanPress(run.State("unlock-closed.json"), "UnLockHoleTip")) << "the offer stays open";
  EXPECT_FALSE(CanPress(run.State("unlock-watched.json"), "UnLockHoleTip")) << "the offer closed";
  const game::GameModel* model = game::GameModel::Instance();
  EXPECT_EQ(model->HoleDataDic.At(5), 0);
  EXPECT_EQ(model->HoleDataDic.At(6), 2);
}

}  // namespace
#endif
