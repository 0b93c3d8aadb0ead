/*
 * Starts an endless one-second move of the hand to where point2 is at creation, restarting from
 * the beginning each time.
 */
#include "game/View/Guide/BagGuide2Item.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"

namespace game {

using namespace engine;

void BagGuide2Item::Awake() {
  if (!Hand || !point2) return;
  Tween::Move(Hand->GetTransform(), point2->Position(), 1.0f).SetLoops(-1, LoopType::Restart);
}

}  // namespace game
