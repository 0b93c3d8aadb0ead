/*
 * Passes monsters entering and leaving this trigger to WeaponTrigger's static list rules, applied
 * to FireList; without a WeaponItem both callbacks do nothing.
 */
#include "game/View/Equip/Weapon/Weapon5FireTrigger.h"

#include "game/View/Equip/Weapon/Weapon5.h"
#include "game/View/Equip/Weapon/WeaponTrigger.h"

namespace game {

void Weapon5FireTrigger::OnTriggerEnter(engine::Collider* other) {
  if (WeaponItem) WeaponTrigger::Enter(WeaponItem->FireList, other);
}

void Weapon5FireTrigger::OnTriggerExit(engine::Collider* other) {
  if (WeaponItem) WeaponTrigger::Exit(WeaponItem->FireList, other);
}

}  // namespace game
