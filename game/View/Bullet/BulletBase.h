#pragma once
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class EquipData;

// Base of the projectile components. The launcher instantiates the projectile, parents it
// and calls one InitAt form at once, before the projectile's first frame; a form that a
// class does not answer does nothing, leaving speed and damage at 0.
class BulletBase : public engine::Component {
 public:
  // Equipment form: the robot's straight projectiles.
  virtual void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle) {}
  // Damage form: monster projectiles.
  virtual void InitAt(int hurt, float fireSpeed, engine::Vector3 FireAngle) {}
  // Targeted form: the projectiles aimed at a ground point under a monster.
  virtual void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle,
                      engine::GameObject* MonsterObj) {}

  // Seconds an effect lives: the duration of the particle system on its own object, else of
  // the one on its first child, else 0.
  static float EffectDuration(engine::GameObject* effect);
  // The current stage's effect list, or null while no stage is loaded.
  static engine::Transform* EffectList();
  // Instantiates an effect at a world position with a world rotation under the stage's
  // effect list and destroys it after `lifetimeSeconds`, or after its particle duration when
  // that is negative. An empty template spawns nothing and returns null.
  static engine::GameObject* SpawnEffect(const std::shared_ptr<engine::Template>& effect, engine::Vector3 position,
                                         engine::Quaternion rotation, float lifetimeSeconds = -1.0f);
  // Strikes every monster with a collider inside the sphere, once per such collider.
  static void DamageSphere(engine::Vector3 centre, float radius, int hurt, engine::Vector3 direction);
  // Holds a body where it is: every position and rotation axis frozen.
  static void Freeze(engine::Rigidbody* body);
  // The rotation with a further half turn about the world's vertical axis: an effect that
  // faces back along the flight line.
  static engine::Quaternion HalfTurned(engine::Quaternion rotation);
  // The world height of the stage's ground, where lobbed shells land.
  static constexpr float kGroundY = -12.0f;
  // The ground point under a target; a missing target gives the point under the shell.
  static engine::Vector3 GroundPointUnder(engine::GameObject* target, engine::Transform* shell);
  // Sends `shell` from where it stands to `endPoint` over an arc raised by half the
  // distance, in `seconds` of game time, eased out. A tween: clearing every running tween
  // stops the shell where it is.
  static void Lob(engine::Transform* shell, engine::Vector3 endPoint, float seconds);
};

}  // namespace game
