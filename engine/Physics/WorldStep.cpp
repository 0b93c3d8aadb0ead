/*
 * Runs one physics step and keeps game transforms and Bullet poses in agreement. Step applies
 * structure changes, copies transforms moved by game code into Bullet, applies queued moves and
 * forces, simulates, writes poses back and then delivers contact events. LastPos and LastRot tie
 * both directions together: SyncPoses reads a difference from them as a move by game code, so
 * PullPoses has to refresh them after writing a transform.
 */
#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/detail/BulletConvert.h"
#include "engine/Physics/detail/WorldImpl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::ContactEvent;
using namespace detail::bullet;

// ---------------------------------------------------------------------------------------
// Impl: the step

void PhysicsWorld::Impl::SyncPoses() {
  for (auto& bp : Bodies) {
    BodyEntry* b = bp.get();
    if (!b->InWorld) continue;
    GameObject* go = b->Comp->GetGameObject();
    if (go->Layer != b->Layer) {
      // Bodies pair by layer, so a change takes the body out and adds it again through
      // RebuildBody.
      b->Dirty = true;
      StructureDirty = true;
    }
    Transform* t = go->GetTransform();
    const Vector3 p = t->Position();
    const Quaternion q = t->Rotation();
    if (!Vector3::Exactly(p, b->LastPos) || !Quaternion::Exactly(q, b->LastRot)) {
      // Moved by game code: a teleport, velocity kept.
      SetBodyPose(b, p, q, true);
      if (!b->Kinematic) b->Body->activate(true);
    }
  }
  for (auto& cp : Colliders) {
    ColliderEntry* c = cp.get();
    if (c->Dead || c->Dirty || !c->Shape) continue;
    Transform* t = c->Comp->GetTransform();
    if (t->Parent() != c->LastParent || c->Comp->GetGameObject()->Layer != c->Layer ||
        !Vector3::Exactly(t->LossyScale(), c->LastScale)) {
      // A new parent can mean another body, and a new scale needs a new shape, so the collider is
      // placed again by the Flush at the end.
      c->Dirty = true;
      StructureDirty = true;
      continue;
    }
    if (c->Object) {
      // An object of its own together with a body marks a sensor, which has to follow the body's
      // movement each step.
      const bool sensor = c->Body != nullptr;
      if (sensor) {
        const btTransform pose = StandaloneTransform(c, &c->LastPos, &c->LastRot);
        if (pose == c->Object->getWorldTransform()) continue;
        c->Object->setWorldTransform(pose);
        World.updateSingleAabb(c->Object.get());
        continue;
      }
      if (Vector3::Exactly(t->Position(), c->LastPos) && Quaternion::Exactly(t->Rotation(), c->LastRot)) continue;
      c->Object->setWorldTransform(StandaloneTransform(c, &c->LastPos, &c->LastRot));
      World.updateSingleAabb(c->Object.get());
    } else if (c->Body && !c->OnBodyObject && c->ChildIndex >= 0 && c->Body->Compound && !c->Body->Direct) {
      // A child object that moved relative to its body only shifts its shape within the compound,
      // without a full rebuild.
      const btTransform rel = ChildTransform(c->Body, c);
      const btTransform& cur = c->Body->Compound->getChildTransform(c->ChildIndex);
      if (!(rel.getOrigin() == cur.getOrigin()) || !(rel.getRotation() == cur.getRotation())) {
        c->Body->Compound->updateChildTransform(c->ChildIndex, rel, true);
        if (c->Body->InWorld) World.updateSingleAabb(c->Body->Body.get());
      }
    }
  }
  if (StructureDirty) Flush();
}

void PhysicsWorld::Impl::PushForces() {
  for (auto& bp : Bodies) {
    BodyEntry* b = bp.get();
    if (!b->InWorld) continue;
    btRigidBody* body = b->Body.get();
    const RigidbodyDef& d = b->Comp->def_;
    if (b->HasMove || b->HasTurn) {
      // Taking Offset out gives the object's pose, so a move without a turn keeps the current
      // rotation, and a turn without a move the position.
      const btTransform now = body->getWorldTransform() * b->Offset.inverse();
      const Vector3 pos = b->HasMove ? b->MoveTarget : FromBt(now.getOrigin());
      const Quaternion rot = b->HasTurn ? b->TurnTarget : FromBt(now.getRotation());
      SetBodyPose(b, pos, rot, !b->Kinematic);
      if (b->Kinematic)
        b->MovedKinematic = true;
      else
        body->activate(true);
      b->HasMove = b->HasTurn = false;
    }
    // Saved before forces and contacts act on the body; Deliver computes the relative velocity of
    // a collision from it.
    b->VelocityBefore = FromBt(body->getLinearVelocity());
    if (b->Kinematic) continue;
    if (d.Constraints != RigidbodyConstraints::None) {
      // Bullet applies these factors to forces and impulses, not to a velocity set directly, so
      // motion along frozen axes is removed here.
      body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
      body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
    }
    if (b->PendingForce.SqrMagnitude() > 0 || b->PendingTorque.SqrMagnitude() > 0) {
      body->applyCentralForce(ToBt(b->PendingForce));
      body->applyTorque(ToBt(b->PendingTorque));
      body->activate(true);
      // Cleared once applied, so a force acts for one step only.
      b->PendingForce = b->PendingTorque = {};
    }
  }
}

void PhysicsWorld::Impl::PullPoses() {
  for (auto& bp : Bodies) {
    BodyEntry* b = bp.get();
    if (!b->InWorld) continue;
    if (b->Kinematic && !b->MovedKinematic) continue;
    // A sleeping body has not moved, and skipping it leaves its transform untouched.
    if (!b->Kinematic && !b->Body->isActive()) continue;
    b->MovedKinematic = false;
    const btTransform pose = b->Body->getWorldTransform() * b->Offset.inverse();
    Transform* t = b->Comp->GetTransform();
    t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Read back from the transform rather than copied from the pose: the transform may round the
    // values, and SyncPoses compares them exactly.
    b->LastPos = t->Position();
    b->LastRot = t->Rotation();
  }
}

void PhysicsWorld::Impl::Step(float dt) {
  Flush();
  SyncPoses();
  PushForces();
  World.KeepAabbs = !AabbsStale;
  // With 0 substeps Bullet advances by exactly dt in a single step instead of dividing it into
  // fixed ones.
  World.stepSimulation(dt, 0);
  World.KeepAabbs = false;
  // Boxes for the queries until the next step and for that step's collision detection.
  World.updateAabbs();
  AabbsStale = false;
  // Comes before the events so that callbacks see the transforms as they are after the step.
  PullPoses();
  Sweep();
  Dispatch();
  // Carries out the structure changes that callbacks asked for while Dispatch held Flush back.
  Flush();
}

}  // namespace engine
