/*
 * Places the circle at its transformed offset and scales its radius with the object.
 */
#include "engine/UI/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"

namespace engine {

Collider2D::WorldShape CircleCollider2D::ComputeWorldShape() const {
  const Transform* t = GetTransform();
  const Vector3 c = t->TransformPoint({Offset.x, Offset.y, 0});
  const Vector3 s = t->LossyScale();
  WorldShape shape;
  shape.IsCircle = true;
  shape.Center = {c.x, c.y};
  // A mirrored axis counts by its magnitude: scale (−3, 2) with radius 0.5 gives 1.5.
  shape.Radius = Radius * std::max(std::fabs(s.x), std::fabs(s.y));
  return shape;
}

}  // namespace engine
