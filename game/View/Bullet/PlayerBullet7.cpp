#include "game/View/Bullet/PlayerBullet7.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"
#include "engine/Physics/Rigidbody.h"
#include "game/Model/ItemData/EquipData/EquipData.h"

namespace game {

using namespace engine;

void PlayerBullet7::InitAt(std::shared_ptr<EquipData> equip, float fireSpeed, Vector3 fireAngle,
                           GameObject* MonsterObj) {
  Transform* t = GetTransform();
  Hurt = equip ? equip->Hurt : 0;
  FireSpeed = fireSpeed;
  FireAngle = fireAngle;
  t->SetRotation(Quaternion::LookRotation(FireAngle, Vector3::Up()));
  EndPoint = GroundPointUnder(MonsterObj, t);
  data = std::move(equip);
  BombNum = 0;
  SpawnEffect(flash, t->Position(), Quaternion::LookRotation(t->Forward()));
  SpawnEffect(hit, EndPoint, HalfTurned(t->Rotation()), kHitEffectSeconds);
}

void PlayerBullet7::Start() {
  Rig = GetComponent<Rigidbody>();
  BlastBomb = GetComponent<Bomb>();
  BombTime = 0;
  Destroy(GetGameObject(), kLifetimeSeconds);
}

void PlayerBullet7::FixedUpdate() {
  const int blasts = data && data->config ? data->config->SpecialValue : 0;
  if (BombNum > blasts) return;
  BombTime += Time::FixedDeltaTime();
  if (BombTime <= kBlastPeriodSeconds) return;
  BombTime = 0;
  BombNum += 1;
  BombAt();
}

void PlayerBullet7::BombAt() {
  DamageSphere(EndPoint, BombRange, Hurt, FireAngle);
  // The plugin's blast goes off where the shell stands, not at the ground point.
  if (BlastBomb) BlastBomb->Explode(0);
  Freeze(Rig.Get());
  FireSpeed = 0;
}

}  // namespace game
