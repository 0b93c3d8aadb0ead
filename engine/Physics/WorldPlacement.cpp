/*
 * Builds and maintains the Bullet objects behind colliders and bodies. Place rebuilds a collider's
 * shape and either makes it a static object of its own or assigns it to the nearest body at or
 * above it; RebuildBody then assembles a body from its assigned colliders. Flush drives both: it
 * clears out dead entries, places dirty colliders and finally rebuilds dirty bodies, in that order
 * because detaching or placing a collider marks its body dirty. A body leaves the Bullet world
 * before a shape it uses is replaced.
 */
#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/detail/BulletConvert.h"
#include "engine/Physics/detail/WorldImpl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::ContactEvent;
using namespace detail::bullet;

// ---------------------------------------------------------------------------------------
// Impl: placement of colliders and bodies in the Bullet world

BodyEntry* PhysicsWorld::Impl::FindBody(Collider* c) const {
  // Starts at the collider's own object and climbs through the parents, so the nearest live body
  // wins. A Rigidbody without an entry is passed over.
  for (Transform* t = c->GetTransform(); t; t = t->Parent())
    for (auto& comp : t->GetGameObject()->Components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
        if (rb->entry_ && !rb->entry_->Dead) return rb->entry_;
  return nullptr;
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyEntry* b) {
  if (b->InWorld) {
    World.removeRigidBody(b->Body.get());
    b->InWorld = false;
  }
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyEntry* b) {
  // SyncPoses compares this copy with the object's layer to notice a change.
  b->Layer = b->Comp->GetGameObject()->Layer;
  // A body without shapes gets an empty group and mask: it still moves but pairs with nothing.
  const int mask = b->Children.empty() ? 0 : (detail::kStaticGroup | detail::kBodyGroup);
  World.addRigidBody(b->Body.get(), b->Children.empty() ? 0 : detail::kBodyGroup, mask);
  b->InWorld = true;
}

void PhysicsWorld::Impl::Detach(ColliderEntry* c) {
  if (c->Object) {
    World.removeCollisionObject(c->Object.get());
    c->Object.reset();
  }
  if (BodyEntry* b = c->Body) {
    auto drop = [c](std::vector<ColliderEntry*>& v) { v.erase(std::remove(v.begin(), v.end(), c), v.end()); };
    if (std::find(b->Children.begin(), b->Children.end(), c) != b->Children.end()) {
      // The compound points at this collider's shape: take the body out before it changes.
      RemoveBodyFromWorld(b);
      drop(b->Children);
    }
    drop(b->Solids);
    drop(b->Triggers);
    // The body must be reassembled without this collider, which Flush does in its last pass.
    b->Dirty = true;
    c->Body = nullptr;
  }
  c->ChildIndex = -1;
}

void PhysicsWorld::Impl::BuildShape(ColliderEntry* c) {
  const ColliderGeometry g = c->Comp->Geometry();
  // Sphere, box and capsule ignore the sign of the scale; only the mesh case below uses the signed
  // value.
  const Vector3 s = Abs(c->LastScale);
  c->Mesh.reset();
  switch (g.Kind) {
    case ColliderShape::Sphere: {
      // Radius 0.5 under scale (1, -3, 2) gives 1.5. The lower bound keeps a zero radius or scale
      // from producing an empty shape.
      const float r = std::fabs(g.Radius) * std::max({s.x, s.y, s.z});
      c->Shape = std::make_unique<btSphereShape>(std::max(r, 1e-4f));
      break;
    }
    case ColliderShape::Box: {
      // Size (2, 0.02, 1) at scale 1 gives half extents (1, 0.01, 0.5), and the margin below
      // becomes 0.005 instead of 0.04.
      Vector3 half = Vector3::Scale(Abs(g.Size), s) * 0.5f;
      half = Vector3::Max(half, Vector3{1e-4f, 1e-4f, 1e-4f});
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps its margin inside the box; thin walls need a thinner margin.
      box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
      c->Shape = std::move(box);
      break;
    }
    case ColliderShape::Capsule: {
      const int axis = std::clamp(g.Direction, 0, 2);
      // The radius follows the larger scale of the two axes across the capsule, the height the
      // scale along it.
      float side = 0;
      for (int i = 0; i < 3; ++i)
        if (i != axis) side = std::max(side, Comp(s, i));
      const float r = std::max(std::fabs(g.Radius) * side, 1e-4f);
      const float h = std::fabs(g.Height) * Comp(s, axis);
      // Bullet's capsule height covers only the cylinder between the caps. Radius 0.5 and height 2
      // at scale 1 leave 1; a height below the diameter leaves 0, which is a sphere.
      const float cyl = std::max(0.0f, h - 2 * r);
      if (axis == 0)
        c->Shape = std::make_unique<btCapsuleShapeX>(r, cyl);
      else if (axis == 2)
        c->Shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
      else
        c->Shape = std::make_unique<btCapsuleShape>(r, cyl);
      break;
    }
    case ColliderShape::Mesh: {
      c->Shape.reset();
      // Without usable mesh data the shape stays null, and Place then leaves the collider out of
      // the world.
      if (!g.Vertices || !g.Triangles || g.Triangles->size() < 3) break;
      auto mesh = std::make_unique<btTriangleMesh>();
      const auto& v = *g.Vertices;
      const auto& t = *g.Triangles;
      const Vector3 signedScale = c->LastScale;
      // An incomplete last triangle is ignored: 7 indices give two triangles.
      for (size_t i = 0; i + 2 < t.size(); i += 3) {
        auto at = [&](int k) {
          // An index outside the vertex list yields the local origin instead of reading past the
          // array.
          if (k < 0 || static_cast<size_t>(k) >= v.size()) return btVector3(0, 0, 0);
          return ToBt(Vector3::Scale(v[static_cast<size_t>(k)] + g.Center, signedScale));
        };
        mesh->addTriangle(at(t[i]), at(t[i + 1]), at(t[i + 2]));
      }
      c->Shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
      // Bullet's shape refers to the triangle data without owning it, so the entry must keep the
      // mesh as long as the shape.
      c->Mesh = std::move(mesh);
      break;
    }
  }
}

btTransform PhysicsWorld::Impl::StandaloneTransform(const ColliderEntry* c, Vector3* pos, Quaternion* rot) const {
  const Transform* t = c->Comp->GetTransform();
  const Vector3 p = t->Position();
  const Quaternion q = t->Rotation();
  // The caller gets the object's own pose, without the collider's centre, so it can later be
  // compared directly with the transform.
  if (pos) *pos = p;
  if (rot) *rot = q;
  const ColliderGeometry g = c->Comp->Geometry();
  // Meshes carry their centre in the vertices.
  const Vector3 center = g.Kind == ColliderShape::Mesh ? Vector3{} : Vector3::Scale(g.Center, c->LastScale);
  return btTransform(ToBt(q), ToBt(p + q * center));
}

btTransform PhysicsWorld::Impl::ChildTransform(const BodyEntry* b, const ColliderEntry* c) const {
  const Vector3 center = Vector3::Scale(c->Comp->Geometry().Center, c->LastScale);
  // On the body's own object both poses are the same and cancel out, leaving just the scaled
  // centre.
  if (c->OnBodyObject) return btTransform(btQuaternion::getIdentity(), ToBt(center));
  const Transform* bt = b->Comp->GetTransform();
  const Transform* ct = c->Comp->GetTransform();
  const Quaternion inv = Quaternion::Inverse(bt->Rotation());
  const Quaternion cr = ct->Rotation();
  const Vector3 world = ct->Position() + cr * center;
  // Expresses the collider in the body's unscaled frame: with no rotation or centre, a collider at
  // (3, 0, 0) under a body at (1, 0, 0) lands at (2, 0, 0).
  return btTransform(ToBt(inv * cr), ToBt(inv * (world - bt->Position())));
}

void PhysicsWorld::Impl::SetBodyPose(BodyEntry* b, Vector3 pos, Quaternion rot, bool teleport) {
  // Offset leads from the object's frame to the Bullet body's. An unrotated object at (0, 1, 0)
  // with an offset of (0, 0.5, 0) puts the Bullet body at (0, 1.5, 0); code reading the pose back
  // multiplies by the inverse.
  const btTransform pose = btTransform(ToBt(rot), ToBt(pos)) * b->Offset;
  b->Body->setWorldTransform(pose);
  // A teleport leaves no motion behind; a kinematic move keeps the old pose so Bullet
  // derives the sweep's velocity from it.
  if (teleport) b->Body->setInterpolationWorldTransform(pose);
  // SyncPoses takes any difference between the transform and these values for a move by game code.
  b->LastPos = pos;
  b->LastRot = rot;
  if (b->InWorld) World.updateSingleAabb(b->Body.get());
}

void PhysicsWorld::Impl::MakeStandalone(ColliderEntry* c, bool sensor) {
  if (!c->Shape) return;
  auto o = std::make_unique<btCollisionObject>();
  o->setCollisionShape(c->Shape.get());
  o->setUserPointer(c);
  o->setUserIndex(detail::kColliderObject);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  // A sensor is a trigger that belongs to a body but has its own Bullet object. As it travels with
  // the body, it pairs with static colliders too, while a plain standalone object pairs only with
  // the body group.
  if (sensor) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  if (c->Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  // Bullet skips a pair when neither side is active, so a sleeping sensor could miss resting
  // objects.
  if (sensor) o->setActivationState(DISABLE_DEACTIVATION);
  o->setWorldTransform(StandaloneTransform(c, &c->LastPos, &c->LastRot));
  if (sensor)
    World.addCollisionObject(o.get(), detail::kBodyGroup, detail::kStaticGroup | detail::kBodyGroup);
  else
    World.addCollisionObject(o.get(), detail::kStaticGroup, detail::kBodyGroup);
  c->Object = std::move(o);
}

void PhysicsWorld::Impl::Place(ColliderEntry* c) {
  c->Dirty = false;
  // Must come before BuildShape: the Bullet objects using the old shape have to go while that
  // shape still exists.
  Detach(c);
  Collider* comp = c->Comp;
  Transform* t = comp->GetTransform();
  c->Trigger = comp->IsTrigger();
  c->Layer = comp->GetGameObject()->Layer;
  // SyncPoses checks parent, layer and scale against these copies and asks for a new placement
  // when one differs. BuildShape also reads LastScale, so it has to be set first.
  c->LastParent = t->Parent();
  c->LastScale = t->LossyScale();
  BuildShape(c);
  if (!c->Shape) return;
  // Mesh colliders stay static even below a body, because Bullet's BVH triangle mesh shape is
  // meant for objects that do not move.
  BodyEntry* b = comp->Geometry().Kind == ColliderShape::Mesh ? nullptr : FindBody(comp);
  if (!b) {
    MakeStandalone(c, false);
    return;
  }
  c->Body = b;
  c->OnBodyObject = b->Comp->GetGameObject() == comp->GetGameObject();
  (c->Trigger ? b->Triggers : b->Solids).push_back(c);
  // The body waits outside the world until RebuildBody puts it back with its new set of shapes.
  RemoveBodyFromWorld(b);
  b->Dirty = true;
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry* b) {
  btRigidBody* body = b->Body.get();
  const RigidbodyDef& d = b->Comp->def_;
  body->setDamping(BulletDamping(d.Drag), BulletDamping(d.AngularDrag));
  body->setLinearFactor(LinearFactor(d.Constraints));
  body->setAngularFactor(AngularFactor(d.Constraints));
  if (d.UseGravity) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(ToBt(Gravity));
  } else {
    // Without this flag Bullet would give the body the world's gravity again when it is added to
    // the world.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  if (!b->Kinematic) {
    btVector3 inertia(0, 0, 0);
    // Bullet treats a mass of 0 as static, so a dynamic body needs a positive one.
    const float mass = std::max(d.Mass, 1e-4f);
    // A body without shapes gets the inertia of a solid sphere of radius 1, 0.4 times its mass, so
    // torque can still turn it.
    if (!b->Children.empty())
      b->Body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(0.4f, 0.4f, 0.4f) * mass;
    body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
  }
}

void PhysicsWorld::Impl::RebuildBody(BodyEntry* b) {
  b->Dirty = false;
  RemoveBodyFromWorld(b);
  Rigidbody* rb = b->Comp;
  // These sensors are made anew at the end, once it is known which trigger, if any, serves as the
  // body's own shape.
  for (ColliderEntry* c : b->Triggers)
    if (c->Object) {
      World.removeCollisionObject(c->Object.get());
      c->Object.reset();
    }
  b->Kinematic = rb->def_.IsKinematic;
  // A body that has only triggers takes the first as its shape, with contact response off; its
  // other triggers become sensors.
  b->TriggerBody = b->Solids.empty() && !b->Triggers.empty();
  b->Children = b->TriggerBody ? std::vector<ColliderEntry*>{b->Triggers.front()} : b->Solids;
  // A single collider on the body's own object needs no compound. Its centre goes into Offset
  // instead, so the Bullet body's origin lies at the collider's centre.
  b->Direct = b->Children.size() == 1 && b->Children.front()->OnBodyObject;
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = &EmptyShape;
  b->Offset = btTransform::getIdentity();
  if (b->Direct) {
    ColliderEntry* only = b->Children.front();
    only->ChildIndex = 0;
    b->Offset = ChildTransform(b, only);
    shape = only->Shape.get();
  } else if (!b->Children.empty()) {
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b->Children.size()));
    for (size_t i = 0; i < b->Children.size(); ++i) {
      ColliderEntry* c = b->Children[i];
      c->ChildIndex = static_cast<int>(i);
      compound->addChildShape(ChildTransform(b, c), c->Shape.get());
    }
    shape = compound.get();
  }
  Transform* t = rb->GetTransform();
  const bool fresh = !b->Body;
  if (fresh) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape);
    b->Body = std::make_unique<btRigidBody>(info);
    b->Body->setUserPointer(b);
    b->Body->setUserIndex(detail::kBodyObject);
  } else {
    b->Body->setCollisionShape(shape);
  }
  // The body is out of the world: place it where its object stands, in its new frame.
  SetBodyPose(b, t->Position(), t->Rotation(), true);
  // Destroys the previous compound, which is possible only now that the body points at its new
  // shape.
  b->Compound = std::move(compound);
  btRigidBody* body = b->Body.get();
  // Flags from the last build are cleared first, since the body may have switched between
  // kinematic and dynamic or gained its first solid collider.
  int flags = body->getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                btCollisionObject::CF_STATIC_OBJECT);
  if (b->Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b->TriggerBody) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body->setCollisionFlags(flags);
  if (b->Kinematic) {
    body->setMassProps(0, btVector3(0, 0, 0));
    body->setActivationState(DISABLE_DEACTIVATION);
  } else {
    body->forceActivationState(ACTIVE_TAG);
  }
  ApplyBodySettings(b);
  // Only a newly created Bullet body takes the stored velocities; a rebuilt one still holds its
  // own. The angular value is converted from degrees, so 180 becomes about 3.14.
  if (fresh) {
    body->setLinearVelocity(ToBt(rb->velocity_));
    body->setAngularVelocity(ToBt(rb->angularVelocity_ * Mathf::Deg2Rad));
  }
  AddBodyToWorld(b);
  for (ColliderEntry* c : b->Triggers)
    if (c != (b->TriggerBody ? b->Children.front() : nullptr)) {
      c->ChildIndex = -1;
      MakeStandalone(c, true);
    }
}

void PhysicsWorld::Impl::PurgeDeadPairs() {
  for (auto it = Pairs.begin(); it != Pairs.end();) {
    if (it->first.A->Dead || it->first.B->Dead)
      it = Pairs.erase(it);
    else
      ++it;
  }
}

void PhysicsWorld::Impl::FreeDead() {
  if (DeadColliders.empty() && DeadBodies.empty()) return;
  // Pairs holds raw pointers to colliders, so the dead ones have to leave it before their entries
  // are removed.
  PurgeDeadPairs();
  for (ColliderEntry* c : DeadColliders) SwapRemove(Colliders, c);
  for (BodyEntry* b : DeadBodies) SwapRemove(Bodies, b);
  DeadColliders.clear();
  DeadBodies.clear();
}

void PhysicsWorld::Impl::Flush() {
  // During Dispatch the dirty mark stays set, and the Flush at the end of Step does the postponed
  // work.
  if (!StructureDirty || Dispatching) return;
  StructureDirty = false;
  for (BodyEntry* b : DeadBodies) {
    RemoveBodyFromWorld(b);
    for (auto* list : {&b->Solids, &b->Triggers})
      for (ColliderEntry* c : *list) {
        if (c->Object) {
          World.removeCollisionObject(c->Object.get());
          c->Object.reset();
        }
        c->Body = nullptr;
        c->ChildIndex = -1;
        // Live colliders of a dead body are placed again below, where they find another body or
        // become standalone.
        c->Dirty = !c->Dead;
      }
    b->Solids.clear();
    b->Triggers.clear();
    b->Children.clear();
  }
  for (ColliderEntry* c : DeadColliders) Detach(c);
  FreeDead();
  for (size_t i = 0; i < Colliders.size(); ++i)
    if (Colliders[i]->Dirty) Place(Colliders[i].get());
  for (size_t i = 0; i < Bodies.size(); ++i)
    if (Bodies[i]->Dirty) RebuildBody(Bodies[i].get());
}

}  // namespace engine
