#pragma once
#include "game/View/Bullet/LobbedShell.h"

namespace game {

// A seeker shell: lobbed toward the ground point under its target on a 2 s arc, spinning,
// it explodes once in the air 1 s after its first frame and destroys itself.
class PlayerBullet10 : public LobbedShell {
 public:
  bool IsBomb = false;

  using LobbedShell::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle,
              engine::GameObject* MonsterObj) override;
  void Start() override;
  void FixedUpdate() override;

  static constexpr float kFlightSeconds = 2.0f;
  static constexpr float kExplosionSeconds = 1.0f;

 private:
  void Explode();
};

}  // namespace game
