#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The shock cannon: one shock shell per shot at the first listed monster.
class Weapon6 : public TurretWeapon {};

}  // namespace game
