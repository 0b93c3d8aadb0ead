#include "game/VFX/RotateOnAxis.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Quaternion.h"

namespace game {

using namespace engine;

void RotateOnAxis::Update() {
  const float d = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Transform* t = GetTransform();
  // Each turn is about the object's own axis: applied on the right of its rotation.
  if (rotateX) t->SetLocalRotation(t->LocalRotation() * Quaternion::AngleAxis(d * speedX, Vector3::Right()));
  if (rotateY) t->SetLocalRotation(t->LocalRotation() * Quaternion::AngleAxis(d * speedY, Vector3::Up()));
  if (rotateZ) t->SetLocalRotation(t->LocalRotation() * Quaternion::AngleAxis(d * speedZ, Vector3::Forward()));
}

}  // namespace game
