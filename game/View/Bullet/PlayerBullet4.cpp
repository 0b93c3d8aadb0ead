/*
 * Replaces the base's monster impact with one that leaves body and speed alone until the last
 * allowed strike, while buildings still end the flight at once.
 */
#include "game/View/Bullet/PlayerBullet4.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/Rigidbody.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Monster/MonsterItem.h"

namespace game {

using namespace engine;

void PlayerBullet4::InitAt(std::shared_ptr<EquipData> equip, float fireSpeed, Vector3 fireAngle) {
  // Copied before equip is moved on, because HitMonster reads SpecialValue at each strike.
  data = equip;
  PlayerBullet1::InitAt(std::move(equip), fireSpeed, fireAngle);
}

void PlayerBullet4::HitMonster(GameObject* monster) {
  if (auto* item = monster->GetComponent<MonsterItem>()) item->Attacked(Hurt, FireAngle);
  SpawnHit(false);
  PenetrateNum += 1;
  const int pierce = data && data->config ? data->config->SpecialValue : 0;
  // With SpecialValue 3, strikes 1 and 2 return here and strike 3 ends the flight; without
  // equipment the limit is 0 and the first strike ends it.
  if (PenetrateNum < pierce) return;
  Freeze(Rig.Get());
  FireSpeed = 0;
  End();
}

}  // namespace game
