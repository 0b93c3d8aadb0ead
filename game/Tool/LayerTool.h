#pragma once
#include "engine/Core/Component.h"

namespace game {

// A marker with no behaviour.
class LayerTool : public engine::Component {};

}  // namespace game
