/*
 * Moves a vector towards a target like a damped spring, carrying speed between calls in velocity.
 */
#include "engine/Math/Vector3.h"

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Close to exp(-x): x = 1 gives 0.368.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  const Vector3 originalTo = target;
  // Capping the gap limits the speed; target then moves to match.
  change = ClampMagnitude(change, maxSpeed * smoothTime);
  target = current - change;
  const Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * e;
  Vector3 output = target + (change + temp) * e;
  // A positive dot product means the step passed the real target, so it stops there with zero
  // velocity.
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : Vector3{};
  }
  return output;
}

}  // namespace engine
