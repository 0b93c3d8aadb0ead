#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The blaster: one bolt per shot at the first listed monster.
class Weapon1 : public TurretWeapon {};

}  // namespace game
