#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The recharger: needs no target and never turns; every cooldown it gives the living robot
// SpecialValue energy (up to the maximum) with its sound and glow. A dead robot leaves it
// waiting ready.
class Weapon13 : public TurretWeapon {
 public:
  void Update() override;
  void FireAt();
};

}  // namespace game
