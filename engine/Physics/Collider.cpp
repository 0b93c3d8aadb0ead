#include "engine/Physics/Collider.h"

namespace engine {

// Registration lives with the world (PhysicsWorld.cpp); these only record the change.

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  GeometryChanged();
}

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  GeometryChanged();
}

}  // namespace engine
