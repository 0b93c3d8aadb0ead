/*
 * Copies an item's stats from its table row and its hole from the bag item; the row is
 * dereferenced, so it must exist.
 */
#include "game/Model/ItemData/EquipData/EquipData.h"

#include "game/View/Bag/BagItem.h"

namespace game {

void EquipData::InitData(std::shared_ptr<EquipConfigData> row, const BagItem& Bag) {
  config = std::move(row);
  Level = config->Level;
  EquipType = config->Type;
  Hurt = config->Hurt;
  AttackTime = config->AttackTime;
  FusionID = config->FusionID;
  IsFusion = FusionID != 0;
  ArtID = std::to_string(config->ArtID);
  HoleID = Bag.HoleID;
}

}  // namespace game
