/*
 * Flies a monster's shot along a fixed line until it touches the robot or its life runs out. Both
 * launch forms end in the damage form, which stores the values that FixedUpdate turns into
 * velocity. Contact stops the shot, hurts the robot, shows the hit effect and destroys the shot,
 * in that order.
 */
#include "game/View/Bullet/MonsterBullet1.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "game/GameManager.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

void MonsterBullet1::InitAt(std::shared_ptr<EquipData> data, float fireSpeed, Vector3 fireAngle) {
  // Missing equipment still launches the shot, with 0 damage.
  InitAt(data ? data->Hurt : 0, fireSpeed, fireAngle);
}

void MonsterBullet1::InitAt(int hurt, float fireSpeed, Vector3 fireAngle) {
  Hurt = hurt;
  FireSpeed = fireSpeed;
  FireAngle = fireAngle;
  GetTransform()->SetRotation(Quaternion::LookRotation(FireAngle, Vector3::Up()));
}

void MonsterBullet1::Start() {
  Rig = GetComponent<Rigidbody>();
  Transform* t = GetTransform();
  SpawnEffect(flash, t->Position(), Quaternion::LookRotation(t->Forward()));
  Destroy(GetGameObject(), kLifetimeSeconds);
}

void MonsterBullet1::FixedUpdate() {
  if (FireSpeed != 0 && Rig) Rig->SetVelocity(FireAngle * FireSpeed);
}

void MonsterBullet1::OnTriggerEnter(Collider* other) {
  // The robot can touch it with several colliders in one physics step: it is hurt once.
  if (GetGameObject()->IsDestroyPending() || !other->GetGameObject()->CompareTag("Player")) return;
  Freeze(Rig.Get());
  // Needed besides the freeze, since FixedUpdate sets the velocity again while the speed is not 0.
  FireSpeed = 0;
  GameManager* manager = GameManager::Instance.Get();
  // With no stage or no robot nobody is hurt, but the shot still ends below.
  if (manager && manager->MainScenes)
    if (game::Player* robot = manager->MainScenes->Player()) robot->Attacked(Hurt);
  Transform* t = GetTransform();
  SpawnEffect(hit, t->Position(), HalfTurned(t->Rotation()));
  Destroy(GetGameObject());
}

}  // namespace game
