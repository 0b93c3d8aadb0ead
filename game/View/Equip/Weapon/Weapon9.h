#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The napalm lobber: each shot is a shell lobbed at the ground under the first listed monster.
class Weapon9 : public TurretWeapon {
 public:
  // One shot launched at `MonsterObj` (the targeted form of the launch).
  void FireAt(engine::GameObject* MonsterObj) { LaunchAt(MonsterObj); }

 protected:
  void Shoot(engine::GameObject* target) override { FireAt(target); }
};

}  // namespace game
