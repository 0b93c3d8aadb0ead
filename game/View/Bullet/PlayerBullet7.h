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

// A mortar strike: blasts the ground point under its target every half second, without
// flying, SpecialValue + 1 times within its 5 s life.
class PlayerBullet7 : public BulletBase {
 public:
  std::shared_ptr<engine::Template> hit;
  std::shared_ptr<engine::Template> flash;
  float BombRange = 3.0f;
  float FireSpeed = 0;
  int Hurt = 0;
  engine::Vector3 FireAngle;
  engine::Vector3 EndPoint;
  float BombTime = 0;
  int BombNum = 0;
  std::shared_ptr<EquipData> data;

  using BulletBase::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle,
              engine::GameObject* MonsterObj) override;
  void Start() override;
  void FixedUpdate() override;

  static constexpr float kLifetimeSeconds = 5.0f;
  static constexpr float kBlastPeriodSeconds = 0.5f;
  // The ground effect under the target stays this long, whatever its particles do.
  static constexpr float kHitEffectSeconds = 3.0f;

 private:
  void BombAt();

  engine::Ref<engine::Rigidbody> Rig;
  engine::Ref<engine::Bomb> BlastBomb;
};

}  // namespace game
