#pragma once
#include <memory>

#include "engine/Core/Object.h"
#include "engine/Core/Template.h"
#include "game/View/Bullet/BulletBase.h"

namespace engine {
class Bomb;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// A straight projectile: flies along its launch direction at constant speed and acts at its
// first contact with a monster or a destructible building, then destroys itself. Lives 1 s
// from its first frame. PlayerBullet2, 3, 4 and 6 are members of the same family.
class PlayerBullet1 : public BulletBase {
 public:
  std::shared_ptr<engine::Template> hit;
  std::shared_ptr<engine::Template> flash;
  // World units per second; 0 until launched and from impact on.
  float FireSpeed = 0;

  using BulletBase::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle) override;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;

  int HurtValue() const { return Hurt; }
  engine::Vector3 Direction() const { return FireAngle; }

 protected:
  virtual float LifetimeSeconds() const { return 1.0f; }
  virtual void HitBuilding();
  virtual void HitMonster(engine::GameObject* monster);

  // Launch values and the rotation along the flight line.
  void Launch(int hurt, float fireSpeed, engine::Vector3 fireAngle);
  // Bomb, freeze and speed 0: the projectile stops where it struck.
  void Burst();
  void SpawnHit(bool halfTurn);
  // Destroys the projectile; later contacts of the same physics step are ignored.
  void End();
  bool Ended() const;

  int Hurt = 0;
  engine::Vector3 FireAngle;
  engine::Ref<engine::Rigidbody> Rig;
  engine::Ref<engine::Bomb> BlastBomb;
};

}  // namespace game
