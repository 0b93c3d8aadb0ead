#include "engine/Render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& viewProjection) {
  // A point is inside when -w <= x, y, z <= w in clip space: each bound is the last row
  // plus or minus one of the others.
  const Matrix4x4& m = viewProjection;
  for (int i = 0; i < 6; ++i) {
    const int row = i / 2;
    const float sign = i % 2 == 0 ? 1.0f : -1.0f;
    float* p = planes_[i];
    for (int c = 0; c < 4; ++c) p[c] = m.At(3, c) + sign * m.At(row, c);
    const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    if (length > 0)
      for (int c = 0; c < 4; ++c) p[c] /= length;
  }
}

bool Frustum::MaySee(Vector3 centre, float radius) const {
  for (const auto& p : planes_)
    if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return false;
  return true;
}

}  // namespace engine
