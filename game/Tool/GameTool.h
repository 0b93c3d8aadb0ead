#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {
struct Sprite;
}

namespace game {

// Static helpers shared by the game: the countdown formatters of the pop-ups and a few
// small random, geometry and text operations.
class GameTool {
 public:
  enum class InstallType { ISFullScreen = 0, ResolutionLevel = 1, SoundVolume = 2, LanguageType = 3, ExpValue = 4 };

  GameTool() = delete;

  // Minutes (not limited to 59) and seconds, each at least two digits: 75 -> "01:15".
  static std::string FormatSecondsAsTime(int seconds);
  // "HH:MM:SS" from an hour up or when showHours; else "MM:SS". Negative counts as 0.
  static std::string FormatSecondsAsTime2(int totalSeconds, bool showHours);

  // No install settings are kept: always "0".
  static std::string GetInstall(InstallType type);
  static void SetInstall(InstallType type, const std::string& num);

  static std::string GetStageName(int id);
  static std::string GetAttributeName(int id);
  static std::shared_ptr<engine::Sprite> GetStageImage(int stage);
  // Distinct values from 0 to maxVale - 1; maxVale must be at least 3 (4).
  static std::vector<int> GetThreeNum(int maxVale);
  static std::vector<int> GetFourNum(int maxVale);
  static int GetRandomNum(int maxValue);
  static bool PrizeDraw(float Odds);
  static engine::Vector3 GetTeam1PlayerPoint(float point);
  static engine::Vector3 GetTeam2PlayerPoint(float point);
  static engine::Vector3 GetTeam1GiftPoint(float point);
  static engine::Vector3 GetTeam2GiftPoint(float point);
  static engine::Vector3 GetRandomPoint(engine::Vector3 point);
  static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t);
  static engine::Vector2 Parabola(engine::Vector2 start, engine::Vector2 end, float height, float t);
  static std::string StringTrimmer(const std::string& input);
  // Under 5 characters as is; else in units of 万 (10^4) or 亿 (10^8), two decimals.
  static std::string FormatNumber(int num);
  // `count` distinct numbers from 1 to 8 (1 to 4), as 8 flags: flag n - 1 is 1 when n was
  // drawn. count must not exceed the pool.
  static std::vector<int> PickUniqueNumbers(int count);
  static std::vector<int> PickUniqueNumbersNPC(int count);
  // `count` distinct numbers from 0 to 4, ascending.
  static std::vector<int> PickUniqueNumbers2(int count);

 private:
  // Meant for the install settings; never created, so no setting is kept.
  static inline std::unique_ptr<std::unordered_map<std::string, std::string>> InstallDic;

  static bool ContainsValue(const std::vector<int>& array, int value, int currentIndex);
  static std::vector<int> DrawDistinct(int slots, int maxVale);
  static std::vector<int> DrawFromPool(std::vector<int> pool, int count);
};

}  // namespace game
