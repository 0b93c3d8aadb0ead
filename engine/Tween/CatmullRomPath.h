#pragma once
#include <vector>

#include "engine/Math/Vector3.h"

namespace engine {

// A uniform Catmull-Rom spline through a list of points, walked by distance. The spline
// passes through every point; before the first point it bends toward the second, and past
// the last it continues the last segment's direction. Lengths come from a polyline of
// SubdivisionsPerPoint pieces for each point, so an object moved by distance keeps a speed
// that follows its progress instead of the spline's parameter.
class CatmullRomPath {
 public:
  static constexpr int kSubdivisionsPerPoint = 10;

  explicit CatmullRomPath(std::vector<Vector3> points, int subdivisionsPerPoint = kSubdivisionsPerPoint);

  // The spline at parameter s in [0, 1] over all segments (equal share per segment).
  Vector3 PointAt(float s) const;
  // The point whose distance from the first point, along the polyline, is fraction × Length().
  Vector3 PointAtDistance(float fraction) const;
  // The spline parameter matching PointAtDistance(fraction).
  float ParameterAtDistance(float fraction) const;
  float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  const std::vector<Vector3>& Points() const { return points_; }

 private:
  std::vector<Vector3> points_;
  // cumulative_[i]: polyline length up to parameter i / pieces.
  std::vector<float> cumulative_;
};

}  // namespace engine
