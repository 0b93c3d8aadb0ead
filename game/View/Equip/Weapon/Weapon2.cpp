/*
 * Fires volleys through a coroutine: Update aims and, when ready, starts RapidFire with the
 * muzzle's forward of that moment, and RapidFire calls FireAt once per shot.
 */
#include "game/View/Equip/Weapon/Weapon2.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Bullet/BulletBase.h"

namespace game {

using namespace engine;

void Weapon2::Update() {
  if (!PinnedInPlay()) return;
  CountDown();
  GameObject* target = FirstLiveTarget(true);
  if (!target) return;
  TurnToward(target);
  if (!CanFire) return;
  StartCoroutine(RapidFire(FirePoint->Forward()));
  CanFire = false;
}

void Weapon2::FireAt(Vector3 NowFirePoint) {
  GameObject* shot = Launch();
  auto* bullet = shot ? shot->GetComponent<BulletBase>() : nullptr;
  // Hands over the volley's stored direction, since the muzzle may have turned since the first
  // shot.
  if (bullet && data && data->config) bullet->InitAt(data, data->config->FireSpeed, NowFirePoint);
}

Routine Weapon2::RapidFire(Vector3 NowFirePoint) {
  const int shots = data && data->config ? data->config->SpecialValue : 0;
  // With SpecialValue 3 the shots leave about 0, 0.06 and 0.12 s after the start; without a table
  // row there are none.
  for (int fired = 0; fired < shots; ++fired) {
    FireAt(NowFirePoint);
    co_await WaitForSeconds(kVolleySpacingSeconds);
  }
}

}  // namespace game
