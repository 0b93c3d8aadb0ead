/*
 * Keeps a body's settings and velocities in the component and mirrors them into a Bullet body
 * while one exists. Getters prefer the Bullet body and fall back to the stored values, which the
 * world refreshes when the body is removed, so motion survives disabling. Continuous forces and
 * move targets are queued on the entry, while impulses change velocity at once.
 */
#include "engine/Physics/Rigidbody.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/detail/BulletConvert.h"
#include "engine/Physics/detail/WorldImpl.h"

namespace engine {

using detail::BodyEntry;
using namespace detail::bullet;


Rigidbody::Rigidbody(const RigidbodyDef& def) : def_(def) {}

Rigidbody::~Rigidbody() {
  // Looks the world up without creating it, since a body can outlive the scene's systems.
  if (PhysicsWorld* w = PhysicsWorld::IfCreated(); entry_ && w) w->Internal().RemoveBody(this);
}
void Rigidbody::OnEnable() { PhysicsWorld::Instance().Internal().AddBody(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Instance().Internal().RemoveBody(this); }

namespace {
// Null while the entry is dirty as well as when there is no body: setters then leave the new value
// in def_ alone instead of applying it to a body that awaits an update.
btRigidBody* LiveBody(BodyEntry* e) { return e && e->Body && !e->Dirty ? e->Body.get() : nullptr; }
}  // namespace

void Rigidbody::SetMass(float mass) {
  def_.Mass = mass;
  if (LiveBody(entry_)) PhysicsWorld::Instance().Internal().ApplyBodySettings(entry_);
}
void Rigidbody::SetDrag(float drag) {
  def_.Drag = drag;
  if (LiveBody(entry_)) PhysicsWorld::Instance().Internal().ApplyBodySettings(entry_);
}
void Rigidbody::SetAngularDrag(float drag) {
  def_.AngularDrag = drag;
  if (LiveBody(entry_)) PhysicsWorld::Instance().Internal().ApplyBodySettings(entry_);
}
void Rigidbody::SetUseGravity(bool use) {
  def_.UseGravity = use;
  if (btRigidBody* b = LiveBody(entry_)) {
    PhysicsWorld::Instance().Internal().ApplyBodySettings(entry_);
    // A sleeping body would not notice that its gravity was switched on or off.
    b->activate(true);
  }
}
void Rigidbody::SetIsKinematic(bool kinematic) {
  if (def_.IsKinematic == kinematic) return;
  def_.IsKinematic = kinematic;
  // Unlike the other settings this one is not applied in place: the entry is marked dirty and
  // handled with the structural changes.
  if (entry_) PhysicsWorld::Instance().Internal().BodyChanged(this);
}
void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  def_.Constraints = c;
  if (LiveBody(entry_)) PhysicsWorld::Instance().Internal().ApplyBodySettings(entry_);
}

Vector3 Rigidbody::Velocity() const {
  if (entry_ && entry_->Body) return FromBt(entry_->Body->getLinearVelocity());
  return velocity_;
}
void Rigidbody::SetVelocity(Vector3 v) {
  // Stored even when a Bullet body exists, so the value is there if that body is absent later.
  velocity_ = v;
  if (entry_ && entry_->Body) {
    entry_->Body->setLinearVelocity(ToBt(v));
    // Zero velocity wakes nothing, so stopping a resting body leaves it asleep.
    if (v.SqrMagnitude() > 0 && !def_.IsKinematic) entry_->Body->activate(true);
  }
}
// Bullet spins in radians per second; the component speaks degrees like every angle.
Vector3 Rigidbody::AngularVelocity() const {
  if (entry_ && entry_->Body) return FromBt(entry_->Body->getAngularVelocity()) * Mathf::Rad2Deg;
  return angularVelocity_;
}
void Rigidbody::SetAngularVelocity(Vector3 degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (entry_ && entry_->Body) {
    // Stored in degrees, converted only on the way into Bullet: 180 becomes about 3.14 radians per
    // second.
    entry_->Body->setAngularVelocity(ToBt(degreesPerSecond * Mathf::Deg2Rad));
    if (degreesPerSecond.SqrMagnitude() > 0 && !def_.IsKinematic) entry_->Body->activate(true);
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (def_.IsKinematic) return;
  // The floor keeps the divisions below finite for a zero or negative mass.
  const float mass = std::max(def_.Mass, 1e-4f);
  const btVector3 factor = LinearFactor(def_.Constraints);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      if (entry_) {
        // Pushes add up here until the world consumes them. An acceleration is turned into a force
        // first: 3 on a mass of 2 is queued as 6.
        entry_->PendingForce += mode == ForceMode::Force ? force : force * mass;
      } else {
        // Not simulated yet: the push lands as one step's worth of velocity.
        const Vector3 dv = (mode == ForceMode::Force ? force / mass : force) * Time::FixedDeltaTime();
        velocity_ += Vector3::Scale(dv, FromBt(factor));
      }
      return;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      // Scaling by the constraint factor per axis keeps an impulse from moving an axis whose
      // factor is 0.
      const Vector3 dv = Vector3::Scale(mode == ForceMode::Impulse ? force / mass : force, FromBt(factor));
      SetVelocity(Velocity() + dv);
      return;
    }
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (def_.IsKinematic) return;
  const float mass = std::max(def_.Mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      if (entry_) entry_->PendingTorque += mode == ForceMode::Force ? torque : torque * mass;
      return;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange:
      if (entry_ && entry_->Body && mode == ForceMode::Impulse) {
        // Bullet applies its own inertia here, which is why this path needs an existing body.
        entry_->Body->applyTorqueImpulse(ToBt(torque));
        entry_->Body->activate(true);
      } else {
        // The change counts in radians per second, the accessors in degrees: a VelocityChange of 1
        // adds about 57.3 degrees per second.
        SetAngularVelocity(AngularVelocity() + (mode == ForceMode::Impulse ? torque / mass : torque) * Mathf::Rad2Deg);
      }
      return;
  }
}

void Rigidbody::MovePosition(Vector3 position) {
  if (!entry_) {
    GetTransform()->SetPosition(position);
    return;
  }
  // Only the latest target is kept: a second call before the world picks it up replaces the first.
  // Without an entry the transform moves at once instead.
  entry_->HasMove = true;
  entry_->MoveTarget = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  if (!entry_) {
    GetTransform()->SetRotation(rotation);
    return;
  }
  entry_->HasTurn = true;
  entry_->TurnTarget = rotation;
}

Vector3 Rigidbody::Position() const {
  // Undoes the offset between the object's pose and Bullet's body frame: unrotated, with an offset
  // of 1 up and the Bullet body at height 5, the object is at height 4.
  if (entry_ && entry_->Body)
    return FromBt((entry_->Body->getWorldTransform() * entry_->Offset.inverse()).getOrigin());
  return GetTransform()->Position();
}
Quaternion Rigidbody::Rotation() const {
  if (entry_ && entry_->Body)
    return FromBt((entry_->Body->getWorldTransform() * entry_->Offset.inverse()).getRotation());
  return GetTransform()->Rotation();
}
// False without a Bullet body, so false does not prove that the body is being simulated.
bool Rigidbody::IsSleeping() const { return entry_ && entry_->Body && !entry_->Body->isActive(); }
void Rigidbody::WakeUp() {
  if (entry_ && entry_->Body) entry_->Body->activate(true);
}

}  // namespace engine
