#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The sentry gun: one bolt per shot at the first listed monster, and it goes on aiming and
// firing while the robot is dead, as long as the stage is in play.
class Weapon12 : public TurretWeapon {
 protected:
  bool HoldsFireWhileRobotDead() const override { return false; }
};

}  // namespace game
