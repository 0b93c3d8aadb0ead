#include "game/ProceduralAnimation/ProceduralBodyController.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"

namespace Kestrin {

using namespace engine;

namespace {

// The tilt's rays start this far above each foot and reach this far down.
constexpr float kLegRayLift = 0.1f;
constexpr float kLegRayLength = 3;

}  // namespace

Quaternion ProceduralBodyController::BodyRotation(Vector3 approximateForward, Vector3 exactUp) {
  // Looking along the up direction with the forward one as "down", then a quarter turn
  // about x that brings the up axis onto the look direction.
  return Quaternion::LookRotation(exactUp, -approximateForward) * Quaternion::Euler(90, 0, 0);
}

void ProceduralBodyController::Awake() {
  if (proceduralAnimation) layerMask = proceduralAnimation->GetLayerMask();
  lastBodyUp = GetTransform()->Up();
}

void ProceduralBodyController::Start() {
  legTargets.clear();
  if (proceduralAnimation) legTargets = proceduralAnimation->GetLegArray();
  nbLegs = static_cast<int>(legTargets.size());
}

void ProceduralBodyController::LateUpdate() {
  const float dt = Time::DeltaTime();
  // A frame that takes no time (the time scale at 0) leaves the body where it is.
  if (dt <= 0) return;
  HandleBodyPosition(dt);
  if (bodyOrientation) HandleBodyRotationRaycasts(dt);
}

float ProceduralBodyController::legInpact() const {
  return proceduralAnimation ? proceduralAnimation->GetAverageLegHeight() * legsImpact : 0;
}

Vector3 ProceduralBodyController::GetAverageBodyPosition() const {
  // A body without legs has no feet to follow: it stays over its own place.
  if (legTargets.empty()) return GetTransform()->Position();
  Vector3 sum;
  for (int i = 0; i < nbLegs && i < static_cast<int>(legTargets.size()); ++i)
    if (Transform* t = legTargets[i].Get()) sum += t->Position();
  return sum / static_cast<float>(legTargets.size());
}

void ProceduralBodyController::HandleBodyPosition(float dt) {
  Transform* body = GetTransform();
  const Vector3 position = body->Position();
  RaycastHit hit;
  if (!Physics::SphereCast(position + Vector3::Up() * racastOffset, sphereCastRadius, Vector3::Down(), hit,
                           raycastRange, layerMask))
    return;
  Vector3 wanted{position.x, hit.Point.y + height + legInpact(), position.z};
  if (smartBodyPosition) {
    const Vector3 feet = GetAverageBodyPosition();
    wanted.x = feet.x;
    wanted.z = feet.z;
  }
  const Vector3 target = body->TransformPoint(body->InverseTransformPoint(wanted) + bodyOffset);
  const float f = Mathf::Clamp01(dt * bodySpeed);
  body->SetPosition(position + (target - position) * f);
}

void ProceduralBodyController::HandleBodyRotationRaycasts(float dt) {
  Transform* body = GetTransform();
  Vector3 normals;
  for (const Ref<Transform>& leg : legTargets) {
    Transform* t = leg.Get();
    if (!t) continue;
    RaycastHit hit;
    if (Physics::Raycast(t->Position() + Vector3::Up() * kLegRayLift, Vector3::Down(), hit, kLegRayLength, layerMask))
      normals += hit.Normal;
  }
  const Vector3 to = normals.Normalized();
  // No ground under any foot: the body keeps its tilt rather than turning toward nothing.
  if (to.SqrMagnitude() == 0) return;
  const Vector3 from = lastBodyUp.Normalized();
  const Vector3 up = Vector3::MoveTowards(from, to, dt * bodyRotationSpeed);
  if (up.SqrMagnitude() < 1e-10f) return;
  const Quaternion target = BodyRotation(body->Forward(), up);
  body->SetRotation(Quaternion::RotateTowards(body->Rotation(), target, bodyRotationSpeed * dt));
  lastBodyUp = body->Up();
}

}  // namespace Kestrin
