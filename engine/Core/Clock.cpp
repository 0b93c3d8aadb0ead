/*
 * Converts between Unix seconds and calendar dates by integer arithmetic, and reads the time from
 * the system or from a fixed value. The time and the local offset check the same optional, so
 * fixing one fixes both.
 */
#include "engine/Core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::optional<int64_t> g_fixedUtc;
int64_t g_fixedOffset = 0;

// Days from civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day last; January and February belong to
  // the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

int64_t DateTime::DayNumber() const { return DaysFromCivil(Year, Month, Day); }

DateTime DateTime::FromUnixSeconds(int64_t s) {
  // Rounds down for negative times too, which keeps rem in 0..86399: -1 gives day -1 and rem
  // 86399, that is 23:59:59 on 1969-12-31.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rem = s - days * 86400;
  int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  DateTime dt;
  dt.Year = static_cast<int>(y + (m <= 2));
  dt.Month = static_cast<int>(m);
  dt.Day = static_cast<int>(d);
  dt.Hour = static_cast<int>(rem / 3600);
  dt.Minute = static_cast<int>(rem / 60 % 60);
  dt.Second = static_cast<int>(rem % 60);
  return dt;
}

int64_t DateTime::ToUnixSeconds() const { return DayNumber() * 86400 + Hour * 3600 + Minute * 60 + Second; }

int64_t Clock::UtcUnixSeconds() {
  if (g_fixedUtc) return *g_fixedUtc;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int64_t Clock::LocalOffsetSeconds() {
  if (g_fixedUtc) return g_fixedOffset;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

DateTime Clock::UtcNow() { return DateTime::FromUnixSeconds(UtcUnixSeconds()); }
// The offset goes into the fields themselves, so ToUnixSeconds on this result differs from UTC by
// that offset.
DateTime Clock::LocalNow() { return DateTime::FromUnixSeconds(UtcUnixSeconds() + LocalOffsetSeconds()); }

void Clock::SetFixed(std::optional<int64_t> utcSeconds, int64_t localOffsetSeconds) {
  g_fixedUtc = utcSeconds;
  g_fixedOffset = localOffsetSeconds;
}

// Does nothing while the system clock is in use.
void Clock::Advance(int64_t seconds) {
  if (g_fixedUtc) *g_fixedUtc += seconds;
}

}  // namespace engine
