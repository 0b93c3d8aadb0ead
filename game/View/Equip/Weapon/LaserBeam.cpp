/*
 * Scales the beam along z to the distance of the weapon's first target, in LateUpdate, after the
 * frame's Update calls have turned the weapon.
 */
#include "game/View/Equip/Weapon/LaserBeam.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Vector3.h"
#include "game/View/Equip/Weapon/WeaponBase.h"

namespace game {

using namespace engine;

void LaserBeam::LateUpdate() {
  auto* weapon = GetComponentInParent<WeaponBase>();
  if (!weapon || weapon->ATKTargetList.empty()) return;
  GameObject* target = weapon->ATKTargetList.front().Get();
  if (!target) return;
  Transform* beam = GetTransform();
  Vector3 to = target->GetTransform()->Position() - beam->Position();
  // Height is ignored: an offset of (3, 2, 4) gives length 5.
  to.y = 0;
  const float length = to.Magnitude();
  // A target almost on the muzzle leaves the old length, so the beam never collapses to nothing.
  if (length > 0.01f) beam->SetLocalScale({1, 1, length});
}

}  // namespace game
