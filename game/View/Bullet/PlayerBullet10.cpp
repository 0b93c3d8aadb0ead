#include "game/View/Bullet/PlayerBullet10.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"
#include "engine/Physics/Rigidbody.h"
#include "game/Model/ItemData/EquipData/EquipData.h"

namespace game {

using namespace engine;

void PlayerBullet10::InitAt(std::shared_ptr<EquipData> equip, float fireSpeed, Vector3 fireAngle,
                            GameObject* MonsterObj) {
  Transform* t = GetTransform();
  Hurt = equip ? equip->Hurt : 0;
  FireSpeed = fireSpeed;
  FireAngle = fireAngle;
  t->SetRotation(Quaternion::LookRotation(FireAngle, Vector3::Up()));
  EndPoint = GroundPointUnder(MonsterObj, t);
  Lob(t, EndPoint, kFlightSeconds);
}

void PlayerBullet10::Start() {
  Rig = GetComponent<Rigidbody>();
  BlastBomb = GetComponent<Bomb>();
  if (Transform* m = GetTransform()->Find("Model")) Model = m->GetGameObject();
  Transform* t = GetTransform();
  SpawnEffect(flash, t->Position(), Quaternion::LookRotation(t->Forward()));
  BombTime = 0;
  IsBomb = false;
  Destroy(GetGameObject(), kLifetimeSeconds);
}

void PlayerBullet10::FixedUpdate() {
  if (IsBomb) return;
  const float dt = Time::FixedDeltaTime();
  if (Model) Model->GetTransform()->Rotate(Vector3::Up(), kSpinDegreesPerSecond * dt, Space::Self);
  BombTime += dt;
  if (BombTime >= kExplosionSeconds) Explode();
}

void PlayerBullet10::Explode() {
  IsBomb = true;
  Transform* t = GetTransform();
  const Vector3 p = t->Position();
  DamageSphere(p, BombRange, Hurt, FireAngle);
  if (BlastBomb) BlastBomb->Explode(0);
  Freeze(Rig.Get());
  FireSpeed = 0;
  SpawnEffect(hit, {p.x, kGroundY, p.z}, t->Rotation());
  Destroy(GetGameObject());
}

}  // namespace game
