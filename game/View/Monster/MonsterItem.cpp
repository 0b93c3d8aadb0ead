#include "game/View/Monster/MonsterItem.h"

#include "game/Model/ItemData/MonsterData/MonsterData.h"

namespace game {

void MonsterItem::InitAt(std::shared_ptr<MonsterData> data, int comeID) {
  Data = std::move(data);
  ComeID = comeID;
}

void MonsterItem::Attacked(int num, engine::Vector3) {
  if (Data) Data->HP -= static_cast<float>(num);
}

}  // namespace game
