#pragma once
#include <memory>

#include "engine/Core/Object.h"
#include "engine/Core/Template.h"
#include "game/View/Bullet/BulletBase.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// A monster's shot: flies straight at constant speed, hurts the robot at its first contact
// with it and passes through everything else. Lives 5 s from its first frame.
class MonsterBullet1 : public BulletBase {
 public:
  std::shared_ptr<engine::Template> hit;
  std::shared_ptr<engine::Template> flash;
  float FireSpeed = 0;

  using BulletBase::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle) override;
  void InitAt(int hurt, float fireSpeed, engine::Vector3 FireAngle) override;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;

  int HurtValue() const { return Hurt; }
  engine::Vector3 Direction() const { return FireAngle; }

  static constexpr float kLifetimeSeconds = 5.0f;

 private:
  int Hurt = 0;
  engine::Vector3 FireAngle;
  engine::Ref<engine::Rigidbody> Rig;
};

}  // namespace game
