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

// Base of the shells aimed at the ground point under a monster (PlayerBullet7, 9 and 10):
// the launch that fixes that point, the spinning model, the blast that strikes around a
// point and stops the shell, and the 5 s life from the first frame. Each shell's own timing
// lives in its FixedUpdate.
class LobbedShell : public BulletBase {
 public:
  std::shared_ptr<engine::Template> hit;
  std::shared_ptr<engine::Template> flash;
  // Radius of the strike, in units.
  float BombRange = 3.0f;
  // World units per second; 0 from the first blast on.
  float FireSpeed = 0;
  int Hurt = 0;
  engine::Vector3 FireAngle;
  // The ground point under the target where it stood at launch.
  engine::Vector3 EndPoint;
  // Seconds counted by the shell's own timer (flight, landing, the next blast).
  float BombTime = 0;
  std::shared_ptr<EquipData> data;
  // The "Model" child that spins in flight; missing on a shell without one.
  engine::Ref<engine::GameObject> Model;

  using BulletBase::InitAt;
  void Start() override;

  static constexpr float kLifetimeSeconds = 5.0f;
  static constexpr float kSpinDegreesPerSecond = 180.0f;

 protected:
  // Takes the equipment's damage and the launch values, turns along the launch direction
  // and fixes the end point under `target` (under the shell when there is none).
  void Aim(std::shared_ptr<EquipData> equip, float fireSpeed, engine::Vector3 fireAngle, engine::GameObject* target);
  // Turns the model about its own vertical axis for `seconds` of flight.
  void Spin(float seconds);
  // Strikes the monsters within BombRange of `centre`, sets off the shell's bomb where the
  // shell stands and holds the shell where it is.
  void Strike(engine::Vector3 centre);
  // The point on the stage's ground under `p`.
  static engine::Vector3 OnGround(engine::Vector3 p) { return {p.x, kGroundY, p.z}; }

  engine::Ref<engine::Rigidbody> Rig;
  engine::Ref<engine::Bomb> BlastBomb;
};

}  // namespace game
