#include "game/ProceduralAnimation/proceduralAnimation.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"
#include "game/Model/GameModel.h"
#include "game/ProceduralAnimation/TargetPoint.h"

namespace Kestrin {

using namespace engine;

namespace {

// A step target this near the world origin is taken for no target at all.
constexpr float kOriginTolerance = 0.00001f;
// Leg height rays start this far above the foot.
constexpr float kGroundRayLift = 0.1f;
constexpr float kFineRayLift = 1;

}  // namespace

float proceduralAnimation::Remap(float input, float oldLow, float oldHigh, float newLow, float newHigh) {
  const float t = oldHigh == oldLow ? 0.0f : Mathf::Clamp01((input - oldLow) / (oldHigh - oldLow));
  return newLow + (newHigh - newLow) * t;
}

float proceduralAnimation::StartTiming(int index) const {
  // A manual list shorter than the legs gives the legs past its end their automatic start.
  if (SetTimingsManually && index < static_cast<int>(manualTimings.size())) return manualTimings[index];
  return timigsOffset * static_cast<float>(index);
}

void proceduralAnimation::Start() {
  indexTomove = -1;
  nbLegs = static_cast<int>(legIktargets.size());
  const size_t n = static_cast<size_t>(nbLegs);
  defaultLegPositions.assign(n, Vector3{});
  lastLegPositions.assign(n, Vector3{});
  targetStepPosition.assign(n, Vector3{});
  isLegMoving.assign(n, false);
  footTimings.assign(n, 0.0f);
  arcHeitMultiply.assign(n, 0.0f);
  totalDistance.assign(n, 0.0f);
  steps_.assign(n, Coroutine{});
  if (SetTimingsManually && manualTimings.size() != n)
    Log::Error("manual footTimings length should be equal to the leg count");
  for (int i = 0; i < nbLegs; ++i) {
    footTimings[i] = StartTiming(i);
    if (Transform* target = legIktargets[i].Get()) {
      lastLegPositions[i] = target->Position();
      defaultLegPositions[i] = target->LocalPosition();
    }
  }
  StartCoroutine(UpdateTimings(refreshTimingRate));
}

Vector3 proceduralAnimation::FitToTheGround(Vector3 point) const {
  return TargetPoint::FitToTheGround(point, layerMask, legRayoffset, legRayLength, sphereCastRadius);
}

Vector3 proceduralAnimation::HomePoint(int index) const {
  return GetTransform()->TransformPoint(defaultLegPositions[index]);
}

void proceduralAnimation::Update() {
  if (game::GameModel::Instance()->GameStage != game::GameModel::GameStageType::GamePlaying) return;
  if (static_cast<int>(lastLegPositions.size()) != nbLegs) return;
  const float dt = Time::DeltaTime();
  // A frame that takes no time (the time scale at 0) moves nothing: there is no velocity to
  // measure and no timer to advance.
  if (dt <= 0) return;
  const Vector3 position = GetTransform()->Position();
  const Vector3 rawVelocity = (position - lastBodyPos) / dt;
  velocity = Vector3::MoveTowards(lastVelocity, rawVelocity, kVelocityChangePerSecond * dt);
  const float s = Remap(velocity.Magnitude(), 0, velocityClamp, 1, 2) - 1;
  clampDevider = 1 / (1 + s);
  lastVelocity = velocity;
  indexTomove = -1;
  for (int i = 0; i < nbLegs; ++i)
    if (Transform* target = legIktargets[i].Get()) target->SetPosition(FitToTheGround(lastLegPositions[i]));
  for (int i = 0; i < nbLegs; ++i) {
    footTimings[i] += dt * cycleSpeed * (1 + s);
    if (footTimings[i] >= cycleLimit) {
      footTimings[i] = 0;
      indexTomove = i;
      SetUp(i);
    }
  }
  lastBodyPos = position;
}

void proceduralAnimation::SetUp(int index) {
  if (index < 0 || index >= nbLegs || !legIktargets[index]) return;
  const Vector3 home = HomePoint(index);
  const float speed = velocity.Magnitude();
  const float reach = std::min(speed, velocityClamp * clampDevider);
  const Vector3 direction = speed > kOriginTolerance ? velocity / speed : Vector3{};
  targetStepPosition[index] = FitToTheGround(home + direction * (velocityMultiplier * reach));
  totalDistance[index] = GetDistanceToTarget(index);
  const Vector3 foot = legIktargets[index]->Position();
  arcHeitMultiply[index] = Vector3::Distance(foot, targetStepPosition[index]) / stepDistance;
  const Vector3 target = targetStepPosition[index];
  if (target.Magnitude() > kOriginTolerance &&
      TargetPoint::IsValidStepPoint(target, layerMask, legRayoffset, legRayLength, sphereCastRadius)) {
    isLegMoving[index] = true;
    steps_[index] = StartCoroutine(MakeStep(target, index));
  }
}

void proceduralAnimation::PlantFeet() {
  for (int i = 0; i < nbLegs && i < static_cast<int>(steps_.size()); ++i) {
    if (steps_[i]) StopCoroutine(steps_[i]);
    steps_[i] = Coroutine{};
    isLegMoving[i] = false;
    lastLegPositions[i] = FitToTheGround(HomePoint(i));
    if (Transform* target = legIktargets[i].Get()) target->SetPosition(lastLegPositions[i]);
  }
}

Routine proceduralAnimation::MakeStep(Vector3 targetPosition, int index) {
  float p = 0;
  while (p < 1) {
    const float dt = std::max(Time::DeltaTime(), 0.0f);
    p += dt * stepSpeed;
    const float lift = legArcPathY.Evaluate(p) * stepHeight * Mathf::Clamp01(arcHeitMultiply[index]);
    const float ease = Mathf::Clamp01(easingFunction.Evaluate(p));
    const Vector3 from = lastLegPositions[index];
    const Vector3 to = targetPosition + Vector3::Up() * lift;
    if (Transform* target = legIktargets[index].Get()) target->SetPosition(from + (to - from) * ease);
    co_await NextFrame();
  }
  LegReachedTargetPosition(targetPosition, index);
}

void proceduralAnimation::LegReachedTargetPosition(Vector3 targetPosition, int index) {
  indexTomove = -1;
  Transform* target = legIktargets[index].Get();
  if (target) {
    target->SetPosition(targetPosition);
    lastLegPositions[index] = target->Position();
  } else {
    lastLegPositions[index] = targetPosition;
  }
  if (totalDistance[index] > kStepEventDistance) OnStepFinished.Invoke(this, targetPosition);
  isLegMoving[index] = false;
}

Routine proceduralAnimation::UpdateTimings(float time) {
  while (true) {
    co_await WaitForSecondsRealtime(time);
    for (int i = 0; i < nbLegs; ++i) footTimings[i] = StartTiming(i);
    time = refreshTimingRate;
  }
}

float proceduralAnimation::GetDistanceToTarget(int index) const {
  return Vector3::Distance(legIktargets[index]->Position(), HomePoint(index));
}

float proceduralAnimation::GetDistanceToGround(int index) const {
  if (index < 0 || index >= static_cast<int>(legIktargets.size()) || !legIktargets[index]) return 0;
  const Vector3 foot = legIktargets[index]->Position();
  const Vector3 start = foot + Vector3::Up() * kGroundRayLift;
  RaycastHit hit;
  const bool below = Physics::Raycast(start, Vector3::Down(), hit, Mathf::Infinity, layerMask);
  if (!below || hit.Distance > legRayLength) {
    // A foot the stepping planted on the very edge of the ground (its sphere search found
    // the edge) has no ground under its exact point: the ray passes the edge and would
    // measure down to whatever lies far below, and the body would leap up over its feet and
    // stay there, out of reach of its own ground. Such a foot measures to the ground it
    // stands on, found the way the stepping found it.
    RaycastHit edge;
    if (Physics::SphereCast(foot + Vector3::Up() * legRayoffset, sphereCastRadius, Vector3::Down(), edge, legRayLength,
                            layerMask))
      return Vector3::Distance(foot, edge.Point);
  }
  if (!below) return 0;
  // A ray that starts this close to the ground finds it only roughly (by some centimetres); a
  // second one from a little higher measures the same spot as finely as the stepping's own
  // searches. Should it meet something else on its way, the first answer stands.
  RaycastHit fine;
  const Vector3 higher = foot + Vector3::Up() * kFineRayLift;
  if (Physics::Raycast(higher, Vector3::Down(), fine, kFineRayLift + hit.Distance + kGroundRayLift, layerMask) &&
      Vector3::Distance(fine.Point, hit.Point) < kFineRayLift)
    hit = fine;
  return Vector3::Distance(foot, hit.Point);
}

float proceduralAnimation::GetAverageLegHeight() const {
  // A body without legs stands at no height above its feet.
  if (nbLegs <= 0) return 0;
  float sum = 0;
  for (int i = 0; i < nbLegs; ++i) sum += GetDistanceToGround(i);
  return sum / static_cast<float>(nbLegs);
}

}  // namespace Kestrin
