/*
 * Checks the daily check-in clock and the prize wheel as plain functions, without a game world.
 * The clock tests pin the engine clock to a UTC time and a device zone, then ask whether a stored
 * claim belongs to today and how many seconds remain. The wheel tests turn an angle into whole
 * degrees, those into a sector, and the sector into gold or an item. The pinned clock is global,
 * so the fixture releases it after each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/Core/Clock.h"
#include "game/Manager/TipManager/Tip/TipClock.h"
#include "game/Manager/TipManager/Tip/WheelPrize.h"

namespace gametest {

using engine::Clock;
using engine::DateTime;
using game::TipClock;
using game::WheelPrize;

namespace {

int64_t Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return DateTime{.Year = y, .Month = mo, .Day = d, .Hour = h, .Minute = mi, .Second = s}.ToUnixSeconds();
}

// Releases the pinned time, since a clock left fixed would carry over into tests that run later in
// the same process.
class TipClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::SetFixed(std::nullopt); }
};

constexpr int64_t kHour = 3600;
// Device zones the rows are tried in: the day and the countdowns must not depend on them.
constexpr int64_t kZones[] = {0, 8 * kHour, -5 * kHour, 14 * kHour, -12 * kHour};

// The two answers go together: the seconds are 0 exactly in the rows where the claim is not
// today's. A claim made at 07:00 and read at 08:00 leaves 16 hours to midnight. For a claim dated
// ahead of now, the wait ends at the midnight after the claim's date: from 23:00 on 1 January, a
// claim at 01:00 on the 2nd gives 25 hours, up to 00:00 on the 3rd.
TEST_F(TipClockTest, TheDayIsTheUtcDateInEveryZone) {
  struct Row {
    const char* What;
    int64_t Now;
    int64_t Claim;
    bool Today;
    int64_t SecondsToNextClaim;
  };
  const Row rows[] = {
      {"never claimed", Utc(2027, 1, 1, 8), 0, false, 0},
      {"claimed an hour ago", Utc(2027, 1, 1, 8), Utc(2027, 1, 1, 7), true, 16 * kHour},
      {"claimed at 00:00 UTC", Utc(2027, 1, 1, 23, 59, 59), Utc(2027, 1, 1, 0), true, 1},
      {"claimed yesterday, one second ago", Utc(2027, 1, 2, 0), Utc(2027, 1, 1, 23, 59, 59), false, 0},
      {"claimed on New Year's Eve", Utc(2027, 1, 1, 0, 0, 1), Utc(2026, 12, 31, 12), false, 0},
      {"leap day", Utc(2028, 2, 29, 23), Utc(2028, 2, 29, 1), true, kHour},
      // The clock was set back after the claim: still claimed today, until the day after
      // the claim's own date begins.
      {"claim two hours ahead of now", Utc(2027, 1, 1, 23), Utc(2027, 1, 2, 1), true, 25 * kHour},
      {"claim a day ahead of now", Utc(2027, 1, 1, 12), Utc(2027, 1, 2, 12), true, 36 * kHour},
      {"claim a second ahead of now", Utc(2027, 1, 1, 12), Utc(2027, 1, 1, 12, 0, 1), true, 12 * kHour},
      // Claim times from a doctored save at the ends of the range: the countdown runs to the
      // end of time, never wraps round to a negative.
      {"claim at the last second there is", Utc(2027, 1, 1, 12), std::numeric_limits<int64_t>::max(), true,
       std::numeric_limits<int64_t>::max() - Utc(2027, 1, 1, 12)},
      {"claim at the first second there is", Utc(2027, 1, 1, 12), std::numeric_limits<int64_t>::min(), false, 0},
  };
  for (int64_t zone : kZones)
    for (const Row& r : rows) {
      Clock::SetFixed(r.Now, zone);
      EXPECT_EQ(TipClock::IsTimestampToday(r.Claim), r.Today) << r.What << " at UTC" << zone / kHour;
      EXPECT_EQ(TipClock::SecondsToNextClaim(r.Claim), r.SecondsToNextClaim) << r.What << " at UTC" << zone / kHour;
      // The timestamp stays in UTC: the zone offset must not be added to it.
      EXPECT_EQ(TipClock::GetUtcTimestamp(), r.Now);
    }
}

// On the stroke of midnight the answer is a full 24 hours and not 0, so the result stays between 1
// second and 24 hours.
TEST_F(TipClockTest, CountdownRunsToTheNextUtcMidnightNotTheLocalOne) {
  struct Row {
    int64_t Now;
    int64_t Left;
  };
  // At UTC+8 07:00 local is 23:00 UTC the day before: one hour left, not seventeen.
  const Row rows[] = {{Utc(2027, 1, 1, 23), kHour},
                      {Utc(2027, 1, 1, 0), 24 * kHour},
                      {Utc(2027, 1, 1, 23, 59, 59), 1},
                      {Utc(2026, 12, 31, 16, 30), 7 * kHour + 30 * 60}};
  for (int64_t zone : kZones)
    for (const Row& r : rows) {
      Clock::SetFixed(r.Now, zone);
      EXPECT_EQ(TipClock::GetTimeToMidnight(), r.Left) << r.Now << " at UTC" << zone / kHour;
    }
}

TEST_F(TipClockTest, ClockAdvancedAcrossMidnightOpensTheNextDay) {
  // At UTC+8 it is already 06:00 on 11 March, so a day taken from local time would run on past the
  // UTC midnight tested here.
  Clock::SetFixed(Utc(2027, 3, 10, 22), 8 * kHour);
  const int64_t claim = TipClock::GetUtcTimestamp();
  int64_t left = TipClock::SecondsToNextClaim(claim);
  EXPECT_EQ(left, 2 * kHour);
  // Two hours less a second lands on 23:59:59, the last second of the claim's day. The single
  // second added next reaches 00:00:00 and must flip the answer.
  Clock::Advance(left - 1);
  EXPECT_TRUE(TipClock::IsTimestampToday(claim));
  Clock::Advance(1);
  EXPECT_FALSE(TipClock::IsTimestampToday(claim));
  EXPECT_EQ(TipClock::SecondsToNextClaim(claim), 0);
}

// The angle loses its fraction before the sector is chosen, so 67.99 counts as 67 and stays with
// item 1104, and 112.5 counts as 112 and is still gold. An angle a hair below a whole degree
// counts as that degree: 22.99999 becomes 23 and wins 1104, where 22.9 does not.
TEST(WheelPrizeTest, PrizeByAngleAtTheSectorEdges) {
  struct Row {
    float Angle;
    int EquipID;  // 0: gold
  };
  const Row rows[] = {{0, 0},         {22.9f, 0},      {23.0f, 1104},  {45, 1104},     {67.99f, 1104},
                      {68, 0},        {112.5f, 0},     {113, 1105},    {157.9f, 1105}, {158, 0},
                      {202.9f, 0},    {203, 1106},     {247.9f, 1106}, {248, 0},       {292.9f, 0},
                      {293, 1107},    {337.9f, 1107},  {338, 0},       {359.9f, 0},    {22.99999f, 1104}};
  for (const Row& r : rows) {
    WheelPrize prize = WheelPrize::At(WheelPrize::WholeDegrees(r.Angle));
    EXPECT_EQ(prize.EquipID, r.EquipID) << r.Angle;
    // A prize is gold or an item, not both: 1000 gold comes with id 0, and an item comes with 0
    // gold.
    EXPECT_EQ(prize.Gold, r.EquipID == 0 ? 1000 : 0) << r.Angle;
  }
}

// Sector 0 lies across the zero angle: 338 to 359 gives 22 degrees and 0 to 22 gives 23, together
// 45. A simple division by 45 without the shift would move all the edges.
TEST(WheelPrizeTest, EverySectorSpansFortyFiveWholeDegrees) {
  int counts[WheelPrize::kSectors] = {};
  for (int a = 0; a < 360; ++a) ++counts[WheelPrize::SectorAt(a)];
  for (int s = 0; s < WheelPrize::kSectors; ++s) EXPECT_EQ(counts[s], 45) << s;
  // Angles outside 0 to 359 wrap round: 360 is 0, -1 is 359 in sector 0, and -23 is 337, the last
  // degree of sector 7.
  EXPECT_EQ(WheelPrize::SectorAt(360), 0);
  EXPECT_EQ(WheelPrize::SectorAt(-1), 0);
  EXPECT_EQ(WheelPrize::SectorAt(-23), 7);
}

}  // namespace

}  // namespace gametest
