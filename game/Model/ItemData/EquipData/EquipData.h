#pragma once
#include <memory>
#include <string>

#include "game/Model/ConfigData/EquipConfigData.h"

namespace game {

class BagItem;

// One owned equipment item. Its stats are copied from its table row when it is made and
// stay fixed; weapons read SpecialValue and FireSpeed through `config`.
class EquipData {
 public:
  int Level = 0;
  int EquipType = 0;
  int Hurt = 0;
  float AttackTime = 0;
  int FusionID = 0;
  std::string ArtID;
  // 1 to 16; above 10 the robot wears it.
  int HoleID = 0;
  bool IsFusion = false;
  std::shared_ptr<EquipConfigData> config;

  void InitData(std::shared_ptr<EquipConfigData> config, const BagItem& Bag);
};

}  // namespace game
