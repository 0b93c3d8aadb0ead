#include "game/ProceduralAnimation/GroundAlliment.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"
#include "game/ProceduralAnimation/ProceduralBodyController.h"

namespace Kestrin {

using namespace engine;

namespace {

// The ground ray starts this far above the object.
constexpr float kRayLift = 1;

}  // namespace

Quaternion GroundAlliment::GetTargetRotation(Vector3 approximateForward, Vector3 exactUp) {
  return ProceduralBodyController::BodyRotation(approximateForward, exactUp);
}

void GroundAlliment::Update() {
  const float dt = Time::DeltaTime();
  // A frame that takes no time (the time scale at 0) turns nothing.
  if (dt <= 0) return;
  t += dt;
  Transform* self = GetTransform();
  RaycastHit hit;
  // With no ground under it the object keeps the way it stands.
  if (!Physics::Raycast(self->Position() + Vector3::Up() * kRayLift, Vector3::Down(), hit, checkRange, layerMask))
    return;
  const Vector3 up = lastUp + (hit.Normal - lastUp) * Mathf::Clamp01(t * orientationSpeed);
  if (up.SqrMagnitude() < 1e-10f) return;
  const Quaternion target = GetTargetRotation(self->Forward(), up);
  self->SetRotation(Quaternion::RotateTowards(self->Rotation(), target, orientationSpeed * dt));
  lastUp = self->Up();
}

}  // namespace Kestrin
