#include "game/View/Equip/Weapon/Weapon11.h"

#include <algorithm>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/Monster/MonsterItem.h"
#include "game/View/Player/Player.h"

namespace game {

using namespace engine;

void Weapon11::Update() {
  if (!PinnedInPlay()) return;
  if (Model) Model->SetLocalRotation(Quaternion::Identity());
  CountDown();
  if (!FirstLiveTarget(true) || !CanFire) return;
  CanFire = false;
  FireAt();
}

void Weapon11::FireAt() {
  if (FireAudio) FireAudio->Play();
  if (FirePoint) {
    game::Player* robot = Robot();
    SpawnEffect(robot ? robot->GetTransform() : nullptr, BulletBase::HalfTurned(FirePoint->Rotation()));
  }
  // Destroyed entries leave the list first; the strikes then go to a copy, so nothing a
  // struck monster sets off can change the list under the walk.
  std::erase_if(ATKTargetList, [](const Ref<GameObject>& entry) { return !entry; });
  const std::vector<Ref<GameObject>> struck = ATKTargetList;
  const Vector3 push = FirePoint ? FirePoint->Forward() : GetTransform()->Forward();
  const int hurt = data ? data->Hurt : 0;
  for (const Ref<GameObject>& entry : struck)
    if (GameObject* go = entry.Get())
      if (auto* monster = go->GetComponent<MonsterItem>()) monster->Attacked(hurt, push);
}

}  // namespace game
