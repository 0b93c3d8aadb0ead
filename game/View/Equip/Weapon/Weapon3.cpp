/*
 * Fires its volley from Update itself, with RapidFireTime and RapidFireNum carrying the progress
 * from frame to frame.
 */
#include "game/View/Equip/Weapon/Weapon3.h"

#include "engine/Core/Time.h"
#include "game/Model/ItemData/EquipData/EquipData.h"

namespace game {

using namespace engine;

void Weapon3::Start() {
  RapidFireTime = 0;
  RapidFireNum = 0;
}

void Weapon3::Update() {
  if (!PinnedInPlay()) return;
  CountDown();
  GameObject* target = FirstLiveTarget(true);
  if (!target) return;
  TurnToward(target);
  if (!CanFire) return;
  RapidFireTime += Time::DeltaTime();
  if (RapidFireTime < kShotSpacingSeconds) return;
  // The count runs one past the volley to close it: with SpecialValue 3, counts 1 to 3 fire and
  // count 4 resets both counters and clears CanFire.
  RapidFireNum += 1;
  RapidFireTime = 0;
  const int shots = data && data->config ? data->config->SpecialValue : 0;
  if (RapidFireNum <= shots) {
    FireAt();
    return;
  }
  RapidFireTime = 0;
  RapidFireNum = 0;
  CanFire = false;
}

}  // namespace game
