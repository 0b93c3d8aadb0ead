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

// A napalm shell: lobbed to the ground point under its target in 0.5 s, spinning; once
// landed it burns the monsters around it SpecialValue times, every half second, and then
// destroys itself. Lives at most 5 s.
class PlayerBullet9 : public BulletBase {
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
  std::shared_ptr<EquipData> data;
  float BurnTime = 0;
  int BurnNum = 0;
  engine::Ref<engine::GameObject> Model;

  using BulletBase::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle,
              engine::GameObject* MonsterObj) override;
  void Start() override;
  void FixedUpdate() override;

  static constexpr float kLifetimeSeconds = 5.0f;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kLandingSeconds = 0.5f;
  static constexpr float kBurnPeriodSeconds = 0.5f;
  static constexpr float kSpinDegreesPerSecond = 180.0f;

 private:
  void Land();
  void BurnMonster();

  engine::Ref<engine::Rigidbody> Rig;
  engine::Ref<engine::Bomb> BlastBomb;
};

}  // namespace game
