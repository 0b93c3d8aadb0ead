#pragma once
#include <cstdint>

namespace game {

// The calendar of the daily pop-ups (check-in and wheel). A day is a UTC date, so a new
// claim opens at 00:00 UTC wherever the device is. A claim time later than now (the device
// clock was set back) counts as today: setting the clock back never reopens a claim.
class TipClock {
 public:
  TipClock() = delete;

  // Whole seconds since 1970-01-01 00:00:00 UTC, from the engine's clock.
  static int64_t GetUtcTimestamp();
  // The UTC date of `timestamp` is the current UTC date, or `timestamp` lies in the future.
  static bool IsTimestampToday(int64_t timestamp);
  // Seconds from now to the next 00:00 UTC (1 to 86400).
  static int64_t GetTimeToMidnight();
  // Seconds from now until a track last claimed at `claimTime` can be claimed again: the
  // next 00:00 UTC after both now and the claim; 0 when it can be claimed now.
  static int64_t SecondsToNextClaim(int64_t claimTime);

  // Start (00:00 UTC) of the UTC date holding `timestamp`.
  static int64_t DayStart(int64_t timestamp);
};

}  // namespace game
