/*
 * Does the day arithmetic for daily claims in whole UTC seconds: DayStart rounds a time down to
 * its midnight, and the other methods compare such midnights or count the seconds to the next one.
 */
#include "game/Manager/TipManager/Tip/TipClock.h"

#include <algorithm>

#include "engine/Core/Clock.h"
#include "engine/Math/Saturating.h"

namespace game {

namespace {
constexpr int64_t kDaySeconds = 86400;
}

int64_t TipClock::GetUtcTimestamp() { return engine::Clock::UtcUnixSeconds(); }

int64_t TipClock::DayStart(int64_t timestamp) {
  // Floor division, so times before 1970 fall on the day they belong to.
  int64_t day = timestamp / kDaySeconds;
  // Integer division truncates toward zero: -1 / 86400 is 0 with remainder -1, so the day becomes
  // -1 and its start -86400.
  if (timestamp % kDaySeconds < 0) --day;
  return engine::Saturating::Mul(day, kDaySeconds);
}

bool TipClock::IsTimestampToday(int64_t timestamp) {
  const int64_t now = GetUtcTimestamp();
  return timestamp > now || DayStart(timestamp) == DayStart(now);
}

int64_t TipClock::GetTimeToMidnight() {
  const int64_t now = GetUtcTimestamp();
  return engine::Saturating::Sub(engine::Saturating::Add(DayStart(now), kDaySeconds), now);
}

int64_t TipClock::SecondsToNextClaim(int64_t claimTime) {
  if (!IsTimestampToday(claimTime)) return 0;
  const int64_t now = GetUtcTimestamp();
  // With a claim time in the future the wait runs to the midnight after the claim, so it can
  // exceed one day.
  return engine::Saturating::Sub(engine::Saturating::Add(DayStart(std::max(now, claimTime)), kDaySeconds), now);
}

}  // namespace game
