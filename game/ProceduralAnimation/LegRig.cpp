#include "game/ProceduralAnimation/LegRig.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Quaternion.h"

namespace game {

using namespace engine;

namespace {

// Kept short of a straight or fully folded leg, where the knee's place is undecided.
constexpr float kReachMargin = 1e-3f;

void PlaceStrut(Transform* strut, Vector3 from, Vector3 to, float thickness) {
  const Vector3 span = to - from;
  const float length = span.Magnitude();
  strut->SetLocalPosition((from + to) * 0.5f);
  if (length > 1e-5f) strut->SetLocalRotation(Quaternion::LookRotation(span / length, Vector3::Up()));
  strut->SetLocalScale({thickness, thickness, length});
}

}  // namespace

TwoBonePose SolveTwoBone(Vector3 hip, Vector3 target, float thighLength, float shinLength, Vector3 bendHint) {
  TwoBonePose pose;
  Vector3 toTarget = target - hip;
  float distance = toTarget.Magnitude();
  const float longest = thighLength + shinLength - kReachMargin;
  const float shortest = std::abs(thighLength - shinLength) + kReachMargin;
  // With the target on the hip itself the leg reaches along the hint.
  const Vector3 along = distance > 1e-5f ? toTarget / distance : bendHint.Normalized();
  if (distance > longest) {
    pose.Reached = false;
    distance = longest;
  } else if (distance < shortest) {
    distance = shortest;
  }
  pose.Ankle = hip + along * distance;
  // The knee lies on the circle where the two bones' spheres meet; the hint picks its point.
  const float a = (thighLength * thighLength - shinLength * shinLength + distance * distance) / (2 * distance);
  const float h = std::sqrt(std::max(thighLength * thighLength - a * a, 0.0f));
  Vector3 side = bendHint - along * Vector3::Dot(bendHint, along);
  if (side.SqrMagnitude() < 1e-10f) {
    // A hint along the leg itself: bend toward up, or forward for an upright leg.
    side = Vector3::Cross(along, Vector3::Right());
  }
  pose.Knee = hip + along * a + side.Normalized() * h;
  return pose;
}

void LegRig::LateUpdate() { Solve(); }

void LegRig::Solve() {
  Transform* body = GetTransform();
  for (const Leg& leg : Legs) {
    Transform* target = leg.Target.Get();
    if (!target) continue;
    const Vector3 foot = body->InverseTransformPoint(target->Position());
    const TwoBonePose pose =
        SolveTwoBone(leg.Hip, foot + Vector3{0, AnkleLift, 0}, leg.ThighLength, leg.ShinLength, leg.BendHint);
    if (Transform* t = leg.Thigh.Get()) PlaceStrut(t, leg.Hip, pose.Knee, leg.StrutThickness);
    if (Transform* k = leg.Knee.Get()) k->SetLocalPosition(pose.Knee);
    if (Transform* s = leg.Shin.Get()) PlaceStrut(s, pose.Knee, pose.Ankle, leg.ShinThickness);
    if (Transform* f = leg.Foot.Get()) f->SetLocalPosition(pose.Ankle - Vector3{0, AnkleLift - FootLift, 0});
  }
}

}  // namespace game
