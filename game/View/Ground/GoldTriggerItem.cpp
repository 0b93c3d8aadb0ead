/*
 * Counts the first digging touch of one trigger point and leaves the payout decision to the ore.
 */
#include "game/View/Ground/GoldTriggerItem.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider.h"
#include "game/View/Ground/GoldItem.h"

namespace game {

using namespace engine;

void GoldTriggerItem::OnTriggerEnter(Collider* other) {
  if (IsTrigger || !other || !other->GetGameObject()->CompareTag("DigColl")) return;
  IsTrigger = true;
  if (!GoldItem) return;
  GoldItem->OpenNum += 1;
  GoldItem->UpdataGoldItem();
  // The ore is tested again because a payout may have run in between.
  if (GoldItem && GoldItem->OpenTriggerSign && TriggerSign) TriggerSign->SetActive(true);
}

}  // namespace game
