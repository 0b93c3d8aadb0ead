#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The piercer: one lance per shot at the first listed monster.
class Weapon4 : public TurretWeapon {};

}  // namespace game
