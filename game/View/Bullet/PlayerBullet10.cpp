/*
 * Throws a shell toward its end point and blows it up on its own timer. InitAt starts the tween,
 * Start adds the launch effect, and FixedUpdate counts to the explosion, which comes about halfway
 * through the arc's time, before the shell reaches EndPoint.
 */
#include "game/View/Bullet/PlayerBullet10.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace game {

using namespace engine;

void PlayerBullet10::InitAt(std::shared_ptr<EquipData> equip, float fireSpeed, Vector3 fireAngle,
                            GameObject* MonsterObj) {
  Aim(std::move(equip), fireSpeed, fireAngle, MonsterObj);
  Lob(GetTransform(), EndPoint, kFlightSeconds);
}

void PlayerBullet10::Start() {
  LobbedShell::Start();
  Transform* t = GetTransform();
  SpawnEffect(flash, t->Position(), Quaternion::LookRotation(t->Forward()));
}

void PlayerBullet10::FixedUpdate() {
  if (IsBomb) return;
  const float dt = Time::FixedDeltaTime();
  Spin(dt);
  BombTime += dt;
  if (BombTime >= kExplosionSeconds) Explode();
}

void PlayerBullet10::Explode() {
  // Set first, so that a further physics step cannot start a second explosion.
  IsBomb = true;
  Transform* t = GetTransform();
  const Vector3 p = t->Position();
  Strike(p);
  SpawnEffect(hit, OnGround(p), t->Rotation());
  Destroy(GetGameObject());
}

}  // namespace game
