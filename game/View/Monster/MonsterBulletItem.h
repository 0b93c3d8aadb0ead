#pragma once
#include "engine/Core/Component.h"

namespace game {

// A plain monster projectile: hurts the robot on contact and goes after a fixed lifetime.
// It stays on contact; monsters launch their shots through the projectile base instead.
class MonsterBulletItem : public engine::Component {
 public:
  static constexpr float kLifetimeSeconds = 3.0f;

  // Damage of a contact; 0 until InitAt sets it.
  int BulletHurt = 0;
  float tmpTime = 0;

  void InitAt(int Hurt) { BulletHurt = Hurt; }
  void Bomb() {}
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
