/*
 * Checks the object's layer every frame and makes the reward effect once.
 */
#include "game/View/Build/BulidDebrisItem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"

namespace game {

using namespace engine;

void BulidDebrisItem::Update() {
  // Never cleared here, so one frame on the layer is enough even if the object leaves it.
  if (GetGameObject()->Layer == Layers::NameToLayer("BulidDebris")) IsBulidDebris = true;
  if (IsBulidDebris && !IsMakeReward) {
    // Set before the effect is made, so later frames skip it.
    IsMakeReward = true;
    MakeRewardVFX();
  }
}

void BulidDebrisItem::MakeRewardVFX() {
  if (!RewardVFX) return;
  GameObject* effect = Instantiate(*RewardVFX);
  effect->GetTransform()->SetParent(GetTransform(), true);
  effect->SetActive(true);
}

}  // namespace game
