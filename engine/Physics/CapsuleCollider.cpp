/*
 * Keeps a capsule's radius, full height and axis, reports each change to the base class, and packs
 * the current values into a ColliderGeometry on request.
 */
#include "engine/Physics/CapsuleCollider.h"

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, Vector3 center)
    : radius_(radius), height_(height), direction_(direction) {
  SetCenter(center);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  GeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  GeometryChanged();
}

// The axis is stored as given, so callers must pass 0, 1 or 2.
void CapsuleCollider::SetDirection(int axis) {
  direction_ = axis;
  GeometryChanged();
}

ColliderGeometry CapsuleCollider::Geometry() const {
  ColliderGeometry g;
  g.Kind = ColliderShape::Capsule;
  g.Center = Center();
  g.Radius = radius_;
  g.Height = height_;
  g.Direction = direction_;
  return g;
}

}  // namespace engine
