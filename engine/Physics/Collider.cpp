/*
 * Ties a collider component to its entry in the physics world. Enabling registers it, disabling or
 * destroying it removes it, and shape or trigger changes only mark the entry dirty for later. A
 * null entry_ means unregistered, and change notices then do nothing.
 */
#include "engine/Physics/Collider.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/detail/BulletConvert.h"
#include "engine/Physics/detail/WorldImpl.h"

namespace engine {

Collider::~Collider() {
  // IfCreated, not Instance: a collider destroyed after the systems are gone must not create a new
  // world.
  if (PhysicsWorld* w = PhysicsWorld::IfCreated(); entry_ && w) w->Internal().RemoveCollider(this);
}
void Collider::OnEnable() { PhysicsWorld::Instance().Internal().AddCollider(this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Internal().RemoveCollider(this); }
void Collider::GeometryChanged() {
  if (entry_) PhysicsWorld::Instance().Internal().ColliderChanged(this);
}
Rigidbody* Collider::AttachedRigidbody() const {
  // A dirty entry may still name its former body, so the parent chain is searched instead.
  if (entry_ && !entry_->Dirty) return entry_->Body ? entry_->Body->Comp : nullptr;
  return GetComponentInParent<Rigidbody>();
}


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
