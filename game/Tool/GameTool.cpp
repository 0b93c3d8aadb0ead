/*
 * Stateless helpers for the game: time and number texts, names and images by id, random draws and
 * arc positions. The draws come in two kinds. DrawDistinct redraws a value until no other slot
 * holds it, while DrawFromPool removes what it has drawn from a list, and the PickUniqueNumbers
 * methods build on the latter.
 */
#include "game/Tool/GameTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"

namespace game {

using namespace engine;

namespace {

// Pads 0 to 9 only; numbers of three digits or more stay whole.
std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  if (n >= 0 && s.size() < 2) s.insert(0, 1, '0');
  return s;
}

// num / divisor rounded to two decimals, halves to even, without trailing zeros.
std::string Scaled(int num, double divisor) {
  // 12345 over 10000 is 1.2345, which becomes 123.45, then 123, then 1.23.
  double value = std::nearbyint(num / divisor * 100.0) / 100.0;
  char buf[64];
  // Without a precision, to_chars writes the shortest exact text, so 2.0 comes out as "2".
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

}  // namespace

// Minutes do not roll over into hours: 3725 seconds give "62:05".
std::string GameTool::FormatSecondsAsTime(int seconds) {
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string GameTool::FormatSecondsAsTime2(int totalSeconds, bool showHours) {
  if (totalSeconds < 0) totalSeconds = 0;
  int hours = totalSeconds / 3600;
  int minutes = totalSeconds % 3600 / 60;
  int seconds = totalSeconds % 60;
  // From one hour on, the hours appear even when not asked for: 3725 gives "01:02:05", while 125
  // gives "02:05" or, with showHours, "00:02:05".
  if (totalSeconds >= 3600 || showHours) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string GameTool::GetInstall(InstallType) { return "0"; }

void GameTool::SetInstall(InstallType, const std::string&) {}

std::string GameTool::GetStageName(int id) {
  static const char* kNames[] = {"婴儿", "儿童", "少年", "青年", "中年", "老年"};
  // Ids count from 1, the table from 0; an id outside the table gives "0".
  return id >= 1 && id <= 6 ? kNames[id - 1] : "0";
}

std::string GameTool::GetAttributeName(int id) {
  static const char* kNames[] = {"智力", "体力", "魅力", "幸运值"};
  return id >= 1 && id <= 4 ? kNames[id - 1] : "0";
}

std::shared_ptr<Sprite> GameTool::GetStageImage(int stage) {
  // A stage outside 2 to 6 shows the first image.
  int shown = stage >= 2 && stage <= 6 ? stage : 1;
  return Resources::Load<Sprite>("Sprite/MainGameView/GameStage/" + std::to_string(shown));
}

// The slot at currentIndex is left out of the search, so a slot's own present value does not count
// as a duplicate.
bool GameTool::ContainsValue(const std::vector<int>& array, int value, int currentIndex) {
  for (int i = 0; i < static_cast<int>(array.size()); ++i)
    if (i != currentIndex && array[i] == value) return true;
  return false;
}

// With 3 slots and a maximum of 3, the result is 1 and 2 in either order, then 0, as only the last
// slot can take 0.
std::vector<int> GameTool::DrawDistinct(int slots, int maxVale) {
  std::vector<int> values(slots, 0);
  // Unfilled slots hold 0, so 0 is refused for every slot but the last; with fewer values
  // than slots the drawing could never finish.
  if (maxVale < slots) {
    Log::Error("GameTool: cannot draw " + std::to_string(slots) + " distinct values below " + std::to_string(maxVale));
    return values;
  }
  for (int i = 0; i < slots; ++i) {
    int v;
    do {
      v = Random::Range(0, maxVale);
    } while (ContainsValue(values, v, i));
    values[i] = v;
  }
  return values;
}

std::vector<int> GameTool::GetThreeNum(int maxVale) { return DrawDistinct(3, maxVale); }

std::vector<int> GameTool::GetFourNum(int maxVale) { return DrawDistinct(4, maxVale); }

int GameTool::GetRandomNum(int maxValue) { return Random::Range(0, maxValue); }

// Odds is a fraction, not a percentage: 0.25 wins about one draw in four.
bool GameTool::PrizeDraw(float Odds) { return Random::Range(0.0f, 1.0f) <= Odds; }

Vector3 GameTool::GetTeam1PlayerPoint(float point) { return {0, point, 0}; }
Vector3 GameTool::GetTeam2PlayerPoint(float point) { return {0, point, 0}; }
Vector3 GameTool::GetTeam1GiftPoint(float point) { return {0, point, 0}; }
Vector3 GameTool::GetTeam2GiftPoint(float point) { return {0, point, 0}; }

// Spreads up to 10 to either side, 5 down and 8 up; the z of the given point is dropped and
// becomes 0.
Vector3 GameTool::GetRandomPoint(Vector3 point) {
  float x = point.x + Random::Range(-10.0f, 10.0f);
  float y = point.y + Random::Range(-5.0f, 8.0f);
  return {x, y, 0};
}

Vector3 GameTool::Parabola(Vector3 start, Vector3 end, float height, float t) {
  Vector3 p = Vector3::Lerp(start, end, t);
  // The added term is 0 at both ends and half of height at t = 0.5, so a height of 4 lifts the
  // middle by 2.
  p.y += 2 * (height * t - height * t * t);
  return p;
}

Vector2 GameTool::Parabola(Vector2 start, Vector2 end, float height, float t) {
  Vector2 p = Vector2::Lerp(start, end, t);
  p.y += 2 * (height * t - height * t * t);
  return p;
}

// Strips brackets from the two ends only: "[[1],[2]]" becomes "1],[2". A text of nothing but
// brackets gives an empty one.
std::string GameTool::StringTrimmer(const std::string& input) {
  size_t begin = input.find_first_not_of("[]");
  if (begin == std::string::npos) return "";
  size_t end = input.find_last_not_of("[]");
  return input.substr(begin, end - begin + 1);
}

std::string GameTool::FormatNumber(int num) {
  std::string text = std::to_string(num);
  if (text.size() < 5) return text;
  // Five to eight characters count in ten thousands, longer ones in hundred millions: 12345 gives
  // "1.23万" and 123456789 gives "1.23亿".
  if (text.size() <= 8) return Scaled(num, 10000.0) + "万";
  return Scaled(num, 100000000.0) + "亿";
}

// The pool is a copy, so erasing from it leaves the caller's list alone. Each entry can be drawn
// once; a count above the pool's size draws the whole pool, and one of 0 or less draws nothing.
std::vector<int> GameTool::DrawFromPool(std::vector<int> pool, int count) {
  std::vector<int> drawn;
  count = std::min(count, static_cast<int>(pool.size()));
  while (static_cast<int>(drawn.size()) < count) {
    int at = Random::Range(0, static_cast<int>(pool.size()));
    drawn.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  // The result is ascending; the order of drawing is lost.
  std::sort(drawn.begin(), drawn.end());
  return drawn;
}

// Returns eight flags, not the numbers: drawing 2 and 5 gives 0,1,0,0,1,0,0,0.
std::vector<int> GameTool::PickUniqueNumbers(int count) {
  std::vector<int> flags(8, 0);
  for (int n : DrawFromPool({1, 2, 3, 4, 5, 6, 7, 8}, count)) flags[n - 1] = 1;
  return flags;
}

// Also eight flags, but drawn from the first four numbers, so the last four stay 0.
std::vector<int> GameTool::PickUniqueNumbersNPC(int count) {
  std::vector<int> flags(8, 0);
  for (int n : DrawFromPool({1, 2, 3, 4}, count)) flags[n - 1] = 1;
  return flags;
}

// Unlike the two methods above, this returns the drawn values themselves, 0 included.
std::vector<int> GameTool::PickUniqueNumbers2(int count) { return DrawFromPool({0, 1, 2, 3, 4}, count); }

}  // namespace game
