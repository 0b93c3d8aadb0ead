#pragma once
#include <vector>

namespace game {

// One reward box: the equipment ids it can give.
struct RewardBoxConfigData {
  int Level = 0;
  int NeedGold = 0;
  std::vector<int> EquipIDList;
};

}  // namespace game
