/*
 * Keeps a weapon's target list in order of entry. The trigger callbacks pass ATKTargetList to the
 * static Enter and Exit, which work on whichever list they are given.
 */
#include "game/View/Equip/Weapon/WeaponTrigger.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Collider.h"
#include "game/View/Equip/Weapon/WeaponBase.h"
#include "game/View/Monster/MonsterItem.h"

namespace game {

using namespace engine;

void WeaponTrigger::Awake() {
  // Looks at the direct parent only; if that has no WeaponBase, the callbacks do nothing.
  if (Transform* parent = GetTransform()->Parent()) WeaponItem = parent->GetGameObject()->GetComponent<WeaponBase>();
}

void WeaponTrigger::OnTriggerEnter(Collider* other) {
  if (WeaponItem) Enter(WeaponItem->ATKTargetList, other);
}

void WeaponTrigger::OnTriggerExit(Collider* other) {
  if (WeaponItem) Exit(WeaponItem->ATKTargetList, other);
}

void WeaponTrigger::Enter(std::vector<Ref<GameObject>>& list, Collider* other) {
  GameObject* go = other->GetGameObject();
  if (!go->CompareTag("Monster")) return;
  auto* monster = go->GetComponent<MonsterItem>();
  // A monster already marked dead can still touch the trigger until it is removed, and must not
  // become a target.
  if (!monster || monster->IsDie) return;
  list.emplace_back(go);
}

void WeaponTrigger::Exit(std::vector<Ref<GameObject>>& list, Collider* other) {
  GameObject* go = other->GetGameObject();
  if (!go->CompareTag("Monster")) return;
  // One exit removes one entry, so a monster listed twice stays a target until it has left twice.
  auto it = std::find_if(list.begin(), list.end(), [go](const Ref<GameObject>& entry) { return entry.Get() == go; });
  if (it != list.end()) list.erase(it);
}

}  // namespace game
