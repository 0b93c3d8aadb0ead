#pragma once
#include <memory>

#include "game/Model/ConfigData/MonsterConfigData.h"

namespace game {

// One live monster's hit points and its table row.
class MonsterData {
 public:
  float HP = 0;
  float MaxHp = 0;
  std::shared_ptr<MonsterConfigData> config;

  void InitData(std::shared_ptr<MonsterConfigData> config);
};

}  // namespace game
