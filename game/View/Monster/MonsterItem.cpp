#include "game/View/Monster/MonsterItem.h"

#include "game/Model/ItemData/MonsterData/MonsterData.h"

namespace game {

void MonsterItem::InitAt(std::shared_ptr<MonsterData> data, int comeID) {
  Data = std::move(data);
  ComeID = comeID;
}

}  // namespace game
