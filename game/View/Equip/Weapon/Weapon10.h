#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The seeker: each shot is a shell lobbed toward the first listed monster, exploding over it.
class Weapon10 : public TurretWeapon {
 public:
  // One shot launched at `MonsterObj` (the targeted form of the launch).
  void FireAt(engine::GameObject* MonsterObj) { LaunchAt(MonsterObj); }

 protected:
  void Shoot(engine::GameObject* target) override { FireAt(target); }
};

}  // namespace game
