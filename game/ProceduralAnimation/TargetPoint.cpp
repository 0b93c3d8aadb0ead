/*
 * Answers the stepping's questions about the ground with physics queries. Both downward searches
 * start yOffset above the point, so ground somewhat higher than the point is found too.
 */
#include "game/ProceduralAnimation/TargetPoint.h"

#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"

namespace Kestrin {

using namespace engine;

Vector3 TargetPoint::FitToTheGround(Vector3 origin, uint32_t layerMask, float yOffset, float rayLength,
                                    float sphereCastRadius) {
  const Vector3 start = origin + Vector3::Up() * yOffset;
  RaycastHit hit;
  if (Physics::Raycast(start, Vector3::Down(), hit, rayLength, layerMask)) return hit.Point;
  // Beside an edge the thin ray can pass the ground that the wider sphere still touches.
  if (Physics::SphereCast(start, sphereCastRadius, Vector3::Down(), hit, rayLength, layerMask)) return hit.Point;
  // The result does not tell a miss from a hit; SetUp asks IsValidStepPoint separately before it
  // starts a step.
  return origin;
}

bool TargetPoint::IsValidStepPoint(Vector3 origin, uint32_t layerMask, float yOffset, float rayLength,
                                   float sphereCastRadius) {
  RaycastHit hit;
  return Physics::SphereCast(origin + Vector3::Up() * yOffset, sphereCastRadius, Vector3::Down(), hit, rayLength,
                             layerMask);
}

bool TargetPoint::IsPointInsideCollider(Vector3 point) {
  if (!Physics::OverlapSphere(point + Vector3{0, 0.01f, 0}, 0).empty()) return true;
  return Physics::Raycast(point, Vector3::Up(), 1);
}

}  // namespace Kestrin
