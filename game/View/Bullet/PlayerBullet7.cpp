/*
 * Runs a series of timed blasts at a point fixed at launch. InitAt aims and places both effects,
 * then the physics steps count time and strike until the blasts are used up.
 */
#include "game/View/Bullet/PlayerBullet7.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "game/Model/ItemData/EquipData/EquipData.h"

namespace game {

using namespace engine;

void PlayerBullet7::InitAt(std::shared_ptr<EquipData> equip, float fireSpeed, Vector3 fireAngle,
                           GameObject* MonsterObj) {
  Aim(std::move(equip), fireSpeed, fireAngle, MonsterObj);
  BombNum = 0;
  Transform* t = GetTransform();
  SpawnEffect(flash, t->Position(), Quaternion::LookRotation(t->Forward()));
  SpawnEffect(hit, EndPoint, HalfTurned(t->Rotation()), kHitEffectSeconds);
}

void PlayerBullet7::FixedUpdate() {
  const int blasts = data && data->config ? data->config->SpecialValue : 0;
  // With SpecialValue 2, the counts 0, 1 and 2 get past this test, which makes three blasts.
  if (BombNum > blasts) return;
  BombTime += Time::FixedDeltaTime();
  if (BombTime <= kBlastPeriodSeconds) return;
  // Restarting from 0 drops the overshoot, so each gap is slightly longer than the period.
  BombTime = 0;
  BombNum += 1;
  BombAt();
}

void PlayerBullet7::BombAt() {
  // The plugin's blast goes off where the shell stands, not at the ground point.
  Strike(EndPoint);
}

}  // namespace game
