/*
 * Starts an endless tween that scales the hand to 1.2 and back, half a second each way.
 */
#include "game/View/Guide/BagGuide1Item.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"

namespace game {

using namespace engine;

void BagGuide1Item::Awake() {
  if (!Hand) return;
  Tween::Scale(Hand->GetTransform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace game
