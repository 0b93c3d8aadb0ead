/*
 * Holds a box's full edge lengths and hands them with the base class's centre to the physics
 * world; resizing reports a geometry change.
 */
#include "engine/Physics/BoxCollider.h"

namespace engine {

BoxCollider::BoxCollider(Vector3 size, Vector3 center) : size_(size) { SetCenter(center); }

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  GeometryChanged();
}

ColliderGeometry BoxCollider::Geometry() const {
  ColliderGeometry g;
  g.Kind = ColliderShape::Box;
  g.Center = Center();
  g.Size = size_;
  return g;
}

}  // namespace engine
