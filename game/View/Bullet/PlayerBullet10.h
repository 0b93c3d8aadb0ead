#pragma once
#include <memory>

#include "engine/Core/Object.h"
#include "engine/Core/Template.h"
#include "game/View/Bullet/BulletBase.h"

namespace engine {
class Bomb;
class Rigidbody;
}  // namespace engine

namespace game {

// A seeker shell: lobbed toward the ground point under its target on a 2 s arc, spinning,
// it explodes once in the air 1 s after its first frame and destroys itself.
class PlayerBullet10 : public BulletBase {
 public:
  std::shared_ptr<engine::Template> hit;
  std::shared_ptr<engine::Template> flash;
  float BombRange = 3.0f;
  float FireSpeed = 0;
  int Hurt = 0;
  engine::Vector3 FireAngle;
  engine::Vector3 EndPoint;
  float BombTime = 0;
  bool IsBomb = false;
  engine::Ref<engine::GameObject> Model;

  using BulletBase::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle,
              engine::GameObject* MonsterObj) override;
  void Start() override;
  void FixedUpdate() override;

  static constexpr float kLifetimeSeconds = 5.0f;
  static constexpr float kFlightSeconds = 2.0f;
  static constexpr float kExplosionSeconds = 1.0f;
  static constexpr float kSpinDegreesPerSecond = 180.0f;

 private:
  void Explode();

  engine::Ref<engine::Rigidbody> Rig;
  engine::Ref<engine::Bomb> BlastBomb;
};

}  // namespace game
