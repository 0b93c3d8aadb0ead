/*
 * Turns a list of points into a curve that can be sampled by parameter or by distance. The
 * constructor samples PointAt at even parameter steps and sums the chords into cumulative_;
 * ParameterAtDistance searches that table, and PointAtDistance feeds the result back to PointAt.
 * With fewer than two points the table stays empty and the clamped fraction serves as the
 * parameter.
 */
#include "engine/Tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Mathf.h"

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int subdivisionsPerPoint) : points_(std::move(points)) {
  if (points_.size() < 2) return;
  // The count goes by points, not segments: 3 points at 10 each give 30 pieces over 2 segments.
  const int pieces = std::max(1, subdivisionsPerPoint) * static_cast<int>(points_.size());
  cumulative_.resize(pieces + 1);
  cumulative_[0] = 0.0f;
  Vector3 prev = points_.front();
  for (int i = 1; i <= pieces; ++i) {
    const Vector3 p = PointAt(static_cast<float>(i) / static_cast<float>(pieces));
    cumulative_[i] = cumulative_[i - 1] + Vector3::Distance(prev, p);
    prev = p;
  }
}

Vector3 CatmullRomPath::PointAt(float s) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return points_.front();
  const int n = static_cast<int>(points_.size());
  const int segments = n - 1;
  s = Mathf::Clamp01(s);
  const float scaled = s * static_cast<float>(segments);
  // s = 1 would index one segment too far; the cap keeps the last segment with u = 1. With 4
  // points, s = 0.5 gives scaled 1.5: segment 1, u 0.5.
  const int index = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
  const float u = scaled - static_cast<float>(index);

  const Vector3 b = points_[index];
  const Vector3 c = points_[index + 1];
  // On the first segment a equals c, so the tangent term (c - a) is zero at the first point.
  const Vector3 a = index > 0 ? points_[index - 1] : points_[1];
  const Vector3 d = index + 2 < n ? points_[index + 2] : c + (c - b);

  const float u2 = u * u;
  const float u3 = u2 * u;
  return (b * 2.0f + (c - a) * u + (a * 2.0f - b * 5.0f + c * 4.0f - d) * u2 + (b * 3.0f - a - c * 3.0f + d) * u3) *
         0.5f;
}

float CatmullRomPath::ParameterAtDistance(float fraction) const {
  if (cumulative_.size() < 2) return Mathf::Clamp01(fraction);
  const float total = cumulative_.back();
  const int pieces = static_cast<int>(cumulative_.size()) - 1;
  if (total <= 0.0f) return Mathf::Clamp01(fraction);
  const float target = Mathf::Clamp01(fraction) * total;
  // First table entry at or beyond the target distance.
  auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), target);
  // A target of 0 lands on the first entry; returning here keeps lo from becoming -1.
  if (it == cumulative_.begin()) return 0.0f;
  if (it == cumulative_.end()) return 1.0f;
  const int hi = static_cast<int>(it - cumulative_.begin());
  const int lo = hi - 1;
  const float span = cumulative_[hi] - cumulative_[lo];
  // Table 0, 2, 6 with target 3: lo is 1, within is 0.25, and the result is 1.25 / 2 = 0.625.
  const float within = span > 0.0f ? (target - cumulative_[lo]) / span : 0.0f;
  return (static_cast<float>(lo) + within) / static_cast<float>(pieces);
}

Vector3 CatmullRomPath::PointAtDistance(float fraction) const { return PointAt(ParameterAtDistance(fraction)); }

}  // namespace engine
