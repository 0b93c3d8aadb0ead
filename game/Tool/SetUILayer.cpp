/*
 * Reorders the element once, at start; siblings added or moved later can change that.
 */
#include "game/Tool/SetUILayer.h"

#include "engine/Core/Transform.h"

namespace game {

void SetUILayer::Start() { GetTransform()->SetAsFirstSibling(); }

}  // namespace game
