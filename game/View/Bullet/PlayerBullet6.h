#pragma once
#include "game/View/Bullet/PlayerBullet1.h"

namespace game {

// A shock shell: at its first monster or building it strikes every monster within
// BombRange of where it stands. Lives 2 s.
class PlayerBullet6 : public PlayerBullet1 {
 public:
  float BombRange = 3.0f;

 protected:
  float LifetimeSeconds() const override { return 2.0f; }
  void HitBuilding() override;
  void HitMonster(engine::GameObject* monster) override;

 private:
  void StrikeAround();
};

}  // namespace game
