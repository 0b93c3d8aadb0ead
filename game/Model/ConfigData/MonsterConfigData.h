#pragma once
#include <string>

namespace game {

// One row of the monster table.
struct MonsterConfigData {
  int ID = 0;
  std::string Name;
  // Kinds 1 and 2 behave differently when far from the robot.
  int Type = 0;
  int Level = 0;
  int HP = 0;
  // Read from a whole-number cell.
  float MoveSpeed = 0;
  int Hurt = 0;
  float AttackTime = 0;
  float FireSpeed = 0;
  float AttackRange = 0;
  int RewardGold = 0;
  int RewardEnergy = 0;
  int RewardDestroyNum = 0;
  int ArtID = 0;
};

}  // namespace game
