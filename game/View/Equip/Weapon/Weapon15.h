#pragma once
#include "engine/Core/Component.h"

namespace game {

// A weapon template's placeholder component: it does nothing.
class Weapon15 : public engine::Component {};

}  // namespace game
