#include "game/View/Bullet/PlayerBullet8.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"

namespace game {

using namespace engine;

void PlayerBullet8::InitAt(std::shared_ptr<EquipData>, float, Vector3 fireAngle, GameObject*) {
  FireAngle = fireAngle;
  GetTransform()->SetRotation(Quaternion::LookRotation(FireAngle, Vector3::Up()));
  // Launch comes before the first frame, so the bomb is looked up here.
  BlastBomb = GetComponent<Bomb>();
  if (BlastBomb) BlastBomb->Explode(0);
}

void PlayerBullet8::Start() {
  BlastBomb = GetComponent<Bomb>();
  Destroy(GetGameObject(), kLifetimeSeconds);
}

}  // namespace game
