#pragma once
#include "game/View/Bullet/PlayerBullet1.h"

namespace game {

// A straight projectile that behaves as PlayerBullet1: 1 s of flight, ended by its first
// monster or building.
class PlayerBullet3 : public PlayerBullet1 {};

}  // namespace game
