/*
 * Holds the steps that the ground-aimed shells share. Aim runs at launch, before Start, so it
 * works only with its arguments and the transform; Start then finds the body, bomb and model that
 * Spin and Strike use. The derived shells decide when Strike runs.
 */
#include "game/View/Bullet/LobbedShell.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"
#include "engine/Physics/Rigidbody.h"
#include "game/Model/ItemData/EquipData/EquipData.h"

namespace game {

using namespace engine;

void LobbedShell::Aim(std::shared_ptr<EquipData> equip, float fireSpeed, Vector3 fireAngle, GameObject* target) {
  Transform* t = GetTransform();
  Hurt = equip ? equip->Hurt : 0;
  FireSpeed = fireSpeed;
  FireAngle = fireAngle;
  t->SetRotation(Quaternion::LookRotation(FireAngle, Vector3::Up()));
  EndPoint = GroundPointUnder(target, t);
  // Moved last, because Hurt is read from equip above.
  data = std::move(equip);
}

void LobbedShell::Start() {
  Rig = GetComponent<Rigidbody>();
  BlastBomb = GetComponent<Bomb>();
  if (Transform* m = GetTransform()->Find("Model")) Model = m->GetGameObject();
  BombTime = 0;
  Destroy(GetGameObject(), kLifetimeSeconds);
}

void LobbedShell::Spin(float seconds) {
  if (Model) Model->GetTransform()->Rotate(Vector3::Up(), kSpinDegreesPerSecond * seconds, Space::Self);
}

void LobbedShell::Strike(Vector3 centre) {
  DamageSphere(centre, BombRange, Hurt, FireAngle);
  // The bomb is optional: without one the monsters are still hurt and the shell still stops.
  if (BlastBomb) BlastBomb->Explode(0);
  Freeze(Rig.Get());
  FireSpeed = 0;
}

}  // namespace game
