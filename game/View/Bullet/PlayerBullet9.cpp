#include "game/View/Bullet/PlayerBullet9.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"
#include "engine/Physics/Rigidbody.h"
#include "game/Model/ItemData/EquipData/EquipData.h"

namespace game {

using namespace engine;

void PlayerBullet9::InitAt(std::shared_ptr<EquipData> equip, float fireSpeed, Vector3 fireAngle,
                           GameObject* MonsterObj) {
  Transform* t = GetTransform();
  Hurt = equip ? equip->Hurt : 0;
  FireSpeed = fireSpeed;
  FireAngle = fireAngle;
  t->SetRotation(Quaternion::LookRotation(FireAngle, Vector3::Up()));
  EndPoint = GroundPointUnder(MonsterObj, t);
  data = std::move(equip);
  Lob(t, EndPoint, kFlightSeconds);
}

void PlayerBullet9::Start() {
  Rig = GetComponent<Rigidbody>();
  BlastBomb = GetComponent<Bomb>();
  if (Transform* m = GetTransform()->Find("Model")) Model = m->GetGameObject();
  BombTime = 0;
  IsBomb = false;
  Destroy(GetGameObject(), kLifetimeSeconds);
}

void PlayerBullet9::FixedUpdate() {
  const float dt = Time::FixedDeltaTime();
  if (!IsBomb) {
    if (Model) Model->GetTransform()->Rotate(Vector3::Up(), kSpinDegreesPerSecond * dt, Space::Self);
    BombTime += dt;
    if (BombTime < kLandingSeconds) return;
    Land();
  }
  const int burns = data && data->config ? data->config->SpecialValue : 0;
  if (BurnNum < burns) {
    BurnTime += dt;
    if (BurnTime > kBurnPeriodSeconds) {
      BurnMonster();
      BurnTime = 0;
      BurnNum += 1;
    }
  } else if (!GetGameObject()->IsDestroyPending()) {
    Destroy(GetGameObject());
  }
}

void PlayerBullet9::Land() {
  IsBomb = true;
  Transform* t = GetTransform();
  const Vector3 p = t->Position();
  SpawnEffect(flash, {p.x, kGroundY, p.z}, Quaternion::LookRotation(t->Forward()));
  if (Model) Model->SetActive(false);
}

void PlayerBullet9::BurnMonster() {
  Transform* t = GetTransform();
  const Vector3 p = t->Position();
  DamageSphere(p, BombRange, Hurt, FireAngle);
  if (BlastBomb) BlastBomb->Explode(0);
  Freeze(Rig.Get());
  FireSpeed = 0;
  SpawnEffect(hit, {p.x, kGroundY, p.z}, HalfTurned(t->Rotation()));
}

}  // namespace game
