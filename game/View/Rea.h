#pragma once
#include "engine/Core/Component.h"

namespace game {

// A marker component with no behaviour.
class Rea : public engine::Component {};

}  // namespace game
