/*
 * Keeps a sphere's radius and reports it, unscaled, as collider geometry; a later radius change
 * calls GeometryChanged, which the constructor does not.
 */
#include "engine/Physics/SphereCollider.h"

namespace engine {

SphereCollider::SphereCollider(float radius, Vector3 center) : radius_(radius) { SetCenter(center); }

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  GeometryChanged();
}

ColliderGeometry SphereCollider::Geometry() const {
  ColliderGeometry g;
  g.Kind = ColliderShape::Sphere;
  g.Center = Center();
  g.Radius = radius_;
  return g;
}

}  // namespace engine
