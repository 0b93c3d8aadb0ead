/*
 * Hands each touching object tagged FillReward to its own FillUpAt, again and again while it
 * stays; objects without a FillRewardItem are skipped.
 */
#include "game/View/Player/FillUpRangeItem.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider.h"
#include "game/View/FillReward/FillRewardItem.h"

namespace game {

void FillUpRangeItem::OnTriggerStay(engine::Collider* other) {
  if (!other) return;
  engine::GameObject* go = other->GetGameObject();
  if (!go->CompareTag("FillReward")) return;
  if (auto* pickup = go->GetComponent<FillRewardItem>()) pickup->FillUpAt();
}

}  // namespace game
