#pragma once
#include <cstdint>
#include <optional>

namespace engine {

// A calendar date and time of day.
struct DateTime {
  int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
  // Days since 1970-01-01 of this date.
  int64_t DayNumber() const;
  static DateTime FromUnixSeconds(int64_t seconds);
  int64_t ToUnixSeconds() const;
  bool SameDate(const DateTime& o) const { return Year == o.Year && Month == o.Month && Day == o.Day; }
};

// The system clock in UTC and local time; tests substitute both.
class Clock {
 public:
  static int64_t UtcUnixSeconds();
  static DateTime UtcNow();
  static DateTime LocalNow();
  // Local time = UTC + offset.
  static int64_t LocalOffsetSeconds();
  // Fixes the clock (tests); nullopt returns to the system clock.
  static void SetFixed(std::optional<int64_t> utcSeconds, int64_t localOffsetSeconds = 0);
  static void Advance(int64_t seconds);
};

}  // namespace engine
