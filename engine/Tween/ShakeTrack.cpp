/*
 * Begin plans a run of random offsets, and Apply plays them by easing from one to the next around
 * the rest position. Apply depends on start_ and offsets_, so Begin has to come first. The plan is
 * fixed from then on: the same x and ease give the same position.
 */
#include "engine/Tween/ShakeTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Random.h"
#include "engine/Math/Quaternion.h"

namespace engine {

ShakeTrack::ShakeTrack(Transform* transform, float durationSeconds, ShakeSettings settings)
    : transform_(transform), duration_(durationSeconds), settings_(settings) {
  SetTarget(transform);
}

void ShakeTrack::Begin() {
  start_ = transform_->LocalPosition();
  // 0.5 s at 10 moves per second gives 5. The minimum of 2 leaves room for one offset before the
  // closing zero and keeps the divisor moves - 1 above zero.
  const int moves = std::max(2, static_cast<int>(std::lround(static_cast<float>(settings_.Vibrato) * duration_)));
  const float randomness = std::clamp(settings_.Randomness, 0.0f, 180.0f);
  offsets_.assign(moves, Vector3::Zero());
  Vector3 dir = Random::OnUnitSphere();
  for (int i = 0; i < moves - 1; ++i) {
    if (i > 0) {
      // Swing back through the rest position, turned by up to `randomness` degrees.
      Vector3 axis = Vector3::Cross(dir, Random::OnUnitSphere()).Normalized();
      // Parallel directions have a cross product of no length, so up is tried next, then right for
      // a vertical dir.
      if (axis.SqrMagnitude() < 0.5f) axis = Vector3::Cross(dir, Vector3::Up()).Normalized();
      if (axis.SqrMagnitude() < 0.5f) axis = Vector3::Right();
      dir = Quaternion::AngleAxis(Random::Range(-randomness, randomness), axis) * (-dir);
    }
    // With 5 moves the fading scales are 1, 0.75, 0.5 and 0.25.
    const float scale = settings_.FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(moves - 1) : 1.0f;
    Vector3 offset = Vector3::Scale(dir, settings_.Strength) * scale;
    if (settings_.Snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
    offsets_[i] = offset;
  }
}

void ShakeTrack::Apply(float x, Ease ease) {
  // Restores the start directly, so Snapping does not round a fractional rest position at the end.
  if (x >= 1.0f) {
    transform_->SetLocalPosition(start_);
    return;
  }
  const int moves = static_cast<int>(offsets_.size());
  const float scaled = std::clamp(x, 0.0f, 1.0f) * static_cast<float>(moves);
  // x = 0.5 with 5 moves gives scaled 2.5: halfway through the move from offset 1 to offset 2.
  const int index = std::min(static_cast<int>(scaled), moves - 1);
  const float u = scaled - static_cast<float>(index);
  const Vector3 from = index > 0 ? offsets_[index - 1] : Vector3::Zero();
  const Vector3 to = offsets_[index];
  Vector3 p = start_ + Vector3::LerpUnclamped(from, to, Easing::Evaluate(ease, u));
  if (settings_.Snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
  transform_->SetLocalPosition(p);
}

}  // namespace engine
