/*
 * Builds a box's world outline by sending its local corners and centre through the object's
 * transform and keeping only x and y.
 */
#include "engine/UI/BoxCollider2D.h"

#include "engine/Core/Transform.h"

namespace engine {

Collider2D::WorldShape BoxCollider2D::ComputeWorldShape() const {
  const Transform* t = GetTransform();
  const Vector2 h = Size * 0.5f;
  // Bottom-left, top-left, top-right, bottom-right: neighbouring entries share an edge, as Corners
  // requires.
  const Vector2 local[4] = {{Offset.x - h.x, Offset.y - h.y},
                            {Offset.x - h.x, Offset.y + h.y},
                            {Offset.x + h.x, Offset.y + h.y},
                            {Offset.x + h.x, Offset.y - h.y}};
  WorldShape shape;
  for (int i = 0; i < 4; ++i) {
    const Vector3 w = t->TransformPoint({local[i].x, local[i].y, 0});
    shape.Corners[i] = {w.x, w.y};
  }
  const Vector3 c = t->TransformPoint({Offset.x, Offset.y, 0});
  shape.Center = {c.x, c.y};
  return shape;
}

}  // namespace engine
