#pragma once
#include <string>

namespace game {

// One row of the equipment table.
struct EquipConfigData {
  int ID = 0;
  std::string Name;
  int Type = 0;
  int Level = 0;
  int Hurt = 0;
  int SpecialValue = 0;
  float AttackTime = 0;
  float FireSpeed = 0;
  // Equipment id that merging two of these makes; 0 = cannot be merged.
  int FusionID = 0;
  int ArtID = 0;

  bool operator==(const EquipConfigData&) const = default;
};

}  // namespace game
