/*
 * Builds curves from time-sorted keys and samples them with cubic Hermite interpolation. The
 * constructors sort what they are given and AddKey inserts at the sorted place, so keys_ stays in
 * time order. Evaluate relies on that order for its end tests and its binary search.
 */
#include "engine/Fx/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
  // Stable, so keys that share a time keep the order given, and the last of them rules just after
  // that time.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t1 <= t0) return AnimationCurve({Keyframe{t1, v1, 0, 0}});
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // This also keeps a zero span out of the division below; the curve is then v1 everywhere.
  if (t1 <= t0) return AnimationCurve({Keyframe{t1, v1, 0, 0}});
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  if (t1 <= t0) return AnimationCurve({Keyframe{t1, value, 0, 0}});
  return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Negated so that a NaN time also returns here; it would fail both plain tests and make the
  // search return end().
  if (!(time > keys_.front().Time)) return keys_.front().Value;
  if (time >= keys_.back().Time) return keys_.back().Value;
  // First key strictly after `time`; the piece runs from the key before it.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.Time; });
  const Keyframe& k1 = *hi;
  const Keyframe& k0 = *(hi - 1);
  const float span = k1.Time - k0.Time;
  if (span <= 0.0f) return k1.Value;
  if (std::isinf(k0.OutTangent) || std::isinf(k1.InTangent)) return k0.Value;
  // Keys (0, 0) and (2, 10) with flat tangents at time 0.5 give u = 0.25, h01 = 0.15625 and a
  // value of 1.5625.
  const float u = (time - k0.Time) / span;
  const float u2 = u * u;
  const float u3 = u2 * u;
  const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
  const float h10 = u3 - 2.0f * u2 + u;
  const float h01 = -2.0f * u3 + 3.0f * u2;
  const float h11 = u3 - u2;
  // Tangents are slopes per unit of time, so span converts them to slopes per unit of u.
  return h00 * k0.Value + h10 * span * k0.OutTangent + h01 * k1.Value + h11 * span * k1.InTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.Time,
                             [](float t, const Keyframe& k) { return t < k.Time; });
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < Length()) keys_.erase(keys_.begin() + index);
}

}  // namespace engine
