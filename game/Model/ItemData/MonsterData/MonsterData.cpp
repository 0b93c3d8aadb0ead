/*
 * Starts a monster at full health from its row, never null.
 */
#include "game/Model/ItemData/MonsterData/MonsterData.h"

namespace game {

void MonsterData::InitData(std::shared_ptr<MonsterConfigData> row) {
  config = std::move(row);
  HP = MaxHp = static_cast<float>(config->HP);
}

}  // namespace game
