#pragma once
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Vector3.h"

namespace engine {

// The volume a view-projection shows, as six planes facing inward (left, right, bottom,
// top, near, far), for telling what a camera cannot see before it is sent to be drawn.
class Frustum {
 public:
  explicit Frustum(const Matrix4x4& viewProjection);
  // False only when the sphere lies wholly outside one of the planes: a sphere near a
  // corner may pass though nothing of it shows, never the other way round.
  bool MaySee(Vector3 centre, float radius) const;

 private:
  float planes_[6][4];
};

}  // namespace engine
