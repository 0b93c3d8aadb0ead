#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The pulse ring: never turns; when ready with a live first target it sends a pulse that
// strikes every listed monster once (a monster listed twice, twice), pushing each along the
// muzzle's forward. Bullet is the pulse effect, which follows the robot.
class Weapon11 : public TurretWeapon {
 public:
  void Update() override;
  void FireAt();
};

}  // namespace game
