#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The mortar: each shot is a strike at the ground under the first listed monster.
class Weapon7 : public TurretWeapon {
 public:
  // One shot launched at `MonsterObj` (the targeted form of the launch).
  void FireAt(engine::GameObject* MonsterObj) { LaunchAt(MonsterObj); }

 protected:
  void Shoot(engine::GameObject* target) override { FireAt(target); }
};

}  // namespace game
