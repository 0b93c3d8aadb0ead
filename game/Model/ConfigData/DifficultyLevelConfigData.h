#pragma once
#include <vector>

namespace game {

// One difficulty level of a scene type. Level numbers run on from the day scene into the
// night scene.
struct DifficultyLevelConfigData {
  int ID = 0;
  int ScenesType = 0;
  int DiffLevel = 0;
  // Cumulative destroy score of the run at which this level is completed.
  int NeedDestroyNum = 0;
  float MakeTime = 0;
  std::vector<int> EnemyIDList;
  int EnemyMAX = 0;
  int EliteEnemyNum = 0;
  int EliteEnemyID = 0;
  float Box1Odds = 0;
  float Box2Odds = 0;
  float Box3Odds = 0;
};

}  // namespace game
