/*
 * Strikes an area at once instead of launching a projectile: FireAt plays the sound and effects,
 * and BombAt deals the damage around the first listed monster. Both read the front of
 * ATKTargetList themselves, so the target handed to Shoot is not used.
 */
#include "game/View/Equip/Weapon/Weapon5.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/Monster/MonsterItem.h"

namespace game {

using namespace engine;

void Weapon5::FireAt() {
  if (FireAudio) FireAudio->Play();
  GameObject* target = ATKTargetList.empty() ? nullptr : ATKTargetList.front().Get();
  if (Bullet && FirePoint) {
    SpawnEffect(BulletBase::EffectList(), FirePoint->Rotation());
    if (BlastBomb && target) {
      BlastBomb->GetTransform()->SetPosition(target->GetTransform()->Position());
      BlastBomb->Explode(0);
    }
  }
  BombAt();
  if (BlastBomb) BlastBomb->Explode(0);
}

void Weapon5::BombAt() {
  GameObject* target = ATKTargetList.empty() ? nullptr : ATKTargetList.front().Get();
  // A first entry that has been destroyed means no damage, although the sound has already played.
  if (!target || !data) return;
  // Every monster hit is pushed along the muzzle's forward, not outward from the centre of the
  // blast.
  const Vector3 push = FirePoint ? FirePoint->Forward() : GetTransform()->Forward();
  for (Collider* c : Physics::OverlapSphere(target->GetTransform()->Position(), AttackRange)) {
    GameObject* go = c->GetGameObject();
    if (!go->CompareTag("Monster")) continue;
    if (auto* monster = go->GetComponent<MonsterItem>()) monster->Attacked(data->Hurt, push);
  }
}

}  // namespace game
