/*
 * Strikes through a delayed coroutine rather than a projectile. Update turns toward the first live
 * target, starts FireAt when ready and then sets the beam by whether ATKTargetList has entries.
 * FireAt waits and reads the list afresh before it strikes.
 */
#include "game/View/Equip/Weapon/Weapon8.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Monster/MonsterItem.h"

namespace game {

using namespace engine;

void Weapon8::ResetAt() {
  ShowLaser(false);
  TurretWeapon::ResetAt();
}

void Weapon8::ShowLaser(bool shown) {
  // Update calls this every frame in play, so SetActive is reached only on a change.
  if (Laser && Laser->ActiveSelf() != shown) Laser->SetActive(shown);
}

void Weapon8::Update() {
  if (!PinnedInPlay()) return;
  CountDown();
  if (GameObject* target = FirstLiveTarget(true)) {
    TurnToward(target);
    if (CanFire) {
      CanFire = false;
      StartCoroutine(FireAt());
    }
  }
  ShowLaser(!ATKTargetList.empty());
}

Routine Weapon8::FireAt() {
  co_await WaitForSeconds(kStrikeDelaySeconds);
  // If the robot died or the list emptied during the wait, the strike is dropped and its ready
  // stays spent.
  if (ATKTargetList.empty() || RobotDead()) co_return;
  // The first entry may have changed during the wait; a destroyed one is dropped unread.
  GameObject* target = ATKTargetList.front().Get();
  if (!target) {
    ATKTargetList.erase(ATKTargetList.begin());
    co_return;
  }
  if (auto* monster = target->GetComponent<MonsterItem>())
    monster->Attacked(data && data->config ? data->config->Hurt : 0, FirePoint ? FirePoint->Forward() : Vector3::Forward());
  if (BlastBomb) {
    BlastBomb->GetTransform()->SetPosition(target->GetTransform()->Position());
    BlastBomb->Explode(0);
  }
}

}  // namespace game
