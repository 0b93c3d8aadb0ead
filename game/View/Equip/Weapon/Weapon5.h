#pragma once
#include <vector>

#include "engine/Core/Object.h"
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace engine {
class Bomb;
}

namespace game {

// The blast cannon: when ready it blasts the area around the first listed monster, hurting
// every monster collider within AttackRange of it. Bullet is the blast effect.
class Weapon5 : public TurretWeapon {
 public:
  engine::Ref<engine::Bomb> BlastBomb;
  float AttackRange = 5.0f;
  // Kept by a second range trigger; the weapon's own steps work from ATKTargetList alone.
  std::vector<engine::Ref<engine::GameObject>> FireList;

  // The blast at the first listed monster.
  void FireAt();

 protected:
  void Shoot(engine::GameObject* target) override { FireAt(); }

 private:
  void BombAt();
};

}  // namespace game
