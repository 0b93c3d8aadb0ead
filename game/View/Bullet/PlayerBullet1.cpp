/*
 * Carries a straight projectile from launch to impact and supplies the impact steps that
 * subclasses recombine. Launch stores the values, Start finds the components and schedules the end
 * of life, and FixedUpdate renews the velocity until the speed is 0. OnTriggerEnter sorts contacts
 * by tag and passes them to the virtual HitBuilding or HitMonster, which build on Burst, SpawnHit
 * and End.
 */
#include "game/View/Bullet/PlayerBullet1.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Monster/MonsterItem.h"

namespace game {

using namespace engine;

void PlayerBullet1::InitAt(std::shared_ptr<EquipData> data, float fireSpeed, Vector3 fireAngle) {
  Launch(data ? data->Hurt : 0, fireSpeed, fireAngle);
}

void PlayerBullet1::Launch(int hurt, float fireSpeed, Vector3 fireAngle) {
  Hurt = hurt;
  FireSpeed = fireSpeed;
  FireAngle = fireAngle;
  GetTransform()->SetRotation(Quaternion::LookRotation(FireAngle, Vector3::Up()));
}

void PlayerBullet1::Start() {
  Rig = GetComponent<Rigidbody>();
  BlastBomb = GetComponent<Bomb>();
  Transform* t = GetTransform();
  SpawnEffect(flash, t->Position(), Quaternion::LookRotation(t->Forward()));
  // The life comes from a virtual call, so a subclass changes it without replacing Start.
  Destroy(GetGameObject(), LifetimeSeconds());
}

void PlayerBullet1::FixedUpdate() {
  // Direction (0, 0, 1) at speed 20 gives (0, 0, 20); a direction of another length would scale
  // the speed.
  if (FireSpeed != 0 && Rig) Rig->SetVelocity(FireAngle * FireSpeed);
}

bool PlayerBullet1::Ended() const { return GetGameObject()->IsDestroyPending(); }

void PlayerBullet1::OnTriggerEnter(Collider* other) {
  // One physics step can bring several contacts before the projectile leaves play: only the
  // first that ends it counts.
  if (Ended()) return;
  GameObject* go = other->GetGameObject();
  if (go->CompareTag("CanDestroyBuild"))
    HitBuilding();
  else if (go->CompareTag("Monster"))
    HitMonster(go);
}

void PlayerBullet1::Burst() {
  if (BlastBomb) BlastBomb->Explode(0);
  Freeze(Rig.Get());
  // Without this, the next FixedUpdate would set the velocity again.
  FireSpeed = 0;
}

void PlayerBullet1::SpawnHit(bool halfTurn) {
  Transform* t = GetTransform();
  SpawnEffect(hit, t->Position(), halfTurn ? HalfTurned(t->Rotation()) : t->Rotation());
}

void PlayerBullet1::End() { Destroy(GetGameObject()); }

void PlayerBullet1::HitBuilding() {
  Burst();
  SpawnHit(true);
  End();
}

void PlayerBullet1::HitMonster(GameObject* monster) {
  Burst();
  // An object tagged Monster but without a MonsterItem takes no damage, yet still ends the
  // projectile.
  if (auto* item = monster->GetComponent<MonsterItem>()) item->Attacked(Hurt, FireAngle);
  SpawnHit(false);
  End();
}

}  // namespace game
