#pragma once
#include "engine/Core/Component.h"

namespace game {

// A projectile template's placeholder component: it does nothing.
class PlayerBullet5 : public engine::Component {};

}  // namespace game
