/*
 * Samples a colour from time-sorted keys by a linear scan and a blend of the two keys around the
 * time.
 */
#include "engine/Fx/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<Key> keys) : keys_(keys) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

Gradient Gradient::Between(Color start, Color end) { return Gradient({Key{0.0f, start}, Key{1.0f, end}}); }

Color Gradient::Evaluate(float time) const {
  if (keys_.empty()) return Color::White();
  if (!(time > keys_.front().Time)) return keys_.front().Value;
  if (time >= keys_.back().Time) return keys_.back().Value;
  // The time is now strictly between the first and last key, so the scan stops at the last key at
  // the latest.
  size_t hi = 1;
  while (keys_[hi].Time <= time) ++hi;
  const Key& a = keys_[hi - 1];
  const Key& b = keys_[hi];
  const float span = b.Time - a.Time;
  return span > 0.0f ? Color::Lerp(a.Value, b.Value, (time - a.Time) / span) : b.Value;
}

}  // namespace engine
