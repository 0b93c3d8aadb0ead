#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The railgun: one fast bolt per shot at the first listed monster.
class Weapon14 : public TurretWeapon {};

}  // namespace game
