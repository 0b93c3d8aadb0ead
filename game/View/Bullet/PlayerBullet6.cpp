#include "game/View/Bullet/PlayerBullet6.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace game {

using namespace engine;

void PlayerBullet6::StrikeAround() { DamageSphere(GetTransform()->Position(), BombRange, Hurt, FireAngle); }

void PlayerBullet6::HitBuilding() {
  StrikeAround();
  PlayerBullet1::HitBuilding();
}

void PlayerBullet6::HitMonster(GameObject*) {
  // The monster struck is hurt through the sphere like every other one in range.
  Burst();
  StrikeAround();
  SpawnHit(false);
  End();
}

}  // namespace game
