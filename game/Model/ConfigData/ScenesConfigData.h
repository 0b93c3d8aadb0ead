#pragma once
#include <string>

namespace game {

// A stage row of an older design; no table fills it.
struct ScenesConfigData {
  int ID = 0;
  std::string Name;
  int NextID = 0;
  int EndRewardGold = 0;
  int EndRewardExp = 0;
  float TimeDown = 0;
  int LevelType = 0;
  int DestroyScoreMax = 0;
  int StartPointID = 0;
  int PrefabID = 0;
};

}  // namespace game
