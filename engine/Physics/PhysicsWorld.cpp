#include "engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/detail/WorldImpl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::ContactEvent;

namespace {


btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Comp(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Our drag (v *= 1 − d·dt per step) expressed as Bullet's damping (v *= (1 − b)^dt).
float BulletDamping(float drag) {
  const float dt = Time::FixedDeltaTime();
  if (drag <= 0) return 0;
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

btVector3 LinearFactor(RigidbodyConstraints c) {
  return {HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}
btVector3 AngularFactor(RigidbodyConstraints c) {
  return {HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

struct PairInfo {
  const BodyEntry* Body = nullptr;
  int Layer = 0;
  bool Trigger = false;
  bool Dynamic = false;
};

PairInfo InfoOf(const btCollisionObject* o) {
  PairInfo i;
  if (o->getUserIndex() == detail::kColliderObject) {
    auto* c = static_cast<const ColliderEntry*>(o->getUserPointer());
    i.Body = c->Body;
    i.Layer = c->Layer;
    i.Trigger = c->Trigger;
  } else if (o->getUserIndex() == detail::kBodyObject) {
    auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
    i.Body = b;
    i.Layer = b->Layer;
    i.Trigger = b->TriggerBody;
    i.Dynamic = !b->Kinematic && !b->TriggerBody;
  }
  return i;
}

// Decides which broadphase pairs exist: never two colliders of one body, never two
// solids of which neither is dynamic, never two layers told to ignore each other.
class LayerFilter final : public btOverlapFilterCallback {
 public:
  explicit LayerFilter(const PhysicsWorld::Impl* impl) : impl_(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    PairInfo a = InfoOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    PairInfo b = InfoOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (a.Body && a.Body == b.Body) return false;
    if (!a.Trigger && !b.Trigger && !a.Dynamic && !b.Dynamic) return false;
    return !impl_->Ignored(a.Layer, b.Layer);
  }

 private:
  const PhysicsWorld::Impl* impl_;
};

template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& v, T* e) {
  size_t i = e->Index;
  if (i + 1 != v.size()) {
    std::swap(v[i], v.back());
    v[i]->Index = i;
  }
  v.pop_back();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// PhysicsWorld

PhysicsWorld& PhysicsWorld::Instance() {
  return static_cast<PhysicsWorld&>(
      Scene::UseSystem(SystemSlot::Physics, [] { return std::unique_ptr<EngineSystem>(new PhysicsWorld()); }));
}

PhysicsWorld* PhysicsWorld::IfCreated() { return static_cast<PhysicsWorld*>(Scene::FindSystem(SystemSlot::Physics)); }

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }

void PhysicsWorld::ObjectDeactivated(GameObject* go) {
  for (auto& c : go->Components()) {
    if (auto* col = dynamic_cast<Collider*>(c.get()))
      impl_->RemoveCollider(col);
    else if (auto* rb = dynamic_cast<Rigidbody*>(c.get()))
      impl_->RemoveBody(rb);
  }
}

void PhysicsWorld::Reset() { impl_->ResetAll(); }

PhysicsStats PhysicsWorld::Stats() const {
  PhysicsStats s;
  s.Bodies = static_cast<int>(impl_->Bodies.size());
  s.Colliders = static_cast<int>(impl_->Colliders.size());
  s.BulletObjects = impl_->World.getNumCollisionObjects();
  s.TouchingPairs = static_cast<int>(impl_->Pairs.size());
  return s;
}

// ---------------------------------------------------------------------------------------
// Impl: setup and registration

PhysicsWorld::Impl::Impl() {
  Filter = std::make_unique<LayerFilter>(this);
  World.getPairCache()->setOverlapFilterCallback(Filter.get());
  World.setGravity(ToBt(Gravity));
  // Static and sleeping objects keep their boxes; teleports refresh theirs explicitly.
  World.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
  for (int i = World.getNumCollisionObjects() - 1; i >= 0; --i)
    World.removeCollisionObject(World.getCollisionObjectArray()[i]);
}

void PhysicsWorld::Impl::ResetAll() {
  for (int i = World.getNumCollisionObjects() - 1; i >= 0; --i)
    World.removeCollisionObject(World.getCollisionObjectArray()[i]);
  // Components still alive here (none after a scene reset) forget their entries.
  for (auto& c : Colliders)
    if (!c->Dead) c->Comp->entry_ = nullptr;
  for (auto& b : Bodies)
    if (!b->Dead) b->Comp->entry_ = nullptr;
  Pairs.clear();
  Events.clear();
  DeadColliders.clear();
  DeadBodies.clear();
  Colliders.clear();
  Bodies.clear();
  std::fill(std::begin(ignore), std::end(ignore), 0u);
  Gravity = {0, -9.81f, 0};
  World.setGravity(ToBt(Gravity));
  QueriesHitTriggers = true;
  StructureDirty = false;
  Dispatching = false;
  AabbsStale = false;
}

void PhysicsWorld::Impl::AddCollider(Collider* c) {
  if (c->entry_) return;
  auto e = std::make_unique<ColliderEntry>();
  e->Comp = c;
  e->Index = Colliders.size();
  c->entry_ = e.get();
  Colliders.push_back(std::move(e));
  StructureDirty = true;
}

void PhysicsWorld::Impl::RemoveCollider(Collider* c) {
  ColliderEntry* e = c->entry_;
  if (!e) return;
  c->entry_ = nullptr;
  e->Dead = true;
  DeadColliders.push_back(e);
  StructureDirty = true;
}

void PhysicsWorld::Impl::ColliderChanged(Collider* c) {
  if (!c->entry_) return;
  c->entry_->Dirty = true;
  StructureDirty = true;
}

void PhysicsWorld::Impl::AddBody(Rigidbody* r) {
  if (r->entry_) return;
  auto e = std::make_unique<BodyEntry>();
  e->Comp = r;
  e->Index = Bodies.size();
  r->entry_ = e.get();
  Bodies.push_back(std::move(e));
  // Colliders below may now belong to this body instead of a farther one or none.
  for (Collider* c : r->GetGameObject()->GetComponentsInChildren<Collider>())
    if (c->entry_) c->entry_->Dirty = true;
  StructureDirty = true;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody* r) {
  BodyEntry* e = r->entry_;
  if (!e) return;
  if (e->Body) {
    r->velocity_ = FromBt(e->Body->getLinearVelocity());
    r->angularVelocity_ = FromBt(e->Body->getAngularVelocity());
  }
  r->entry_ = nullptr;
  e->Dead = true;
  DeadBodies.push_back(e);
  StructureDirty = true;
}

void PhysicsWorld::Impl::BodyChanged(Rigidbody* r) {
  if (!r->entry_) return;
  r->entry_->Dirty = true;
  StructureDirty = true;
}

// ---------------------------------------------------------------------------------------
// Impl: placement of colliders and bodies in the Bullet world

BodyEntry* PhysicsWorld::Impl::FindBody(Collider* c) const {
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
  b->Layer = b->Comp->GetGameObject()->Layer;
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
    b->Dirty = true;
    c->Body = nullptr;
  }
  c->ChildIndex = -1;
}

void PhysicsWorld::Impl::BuildShape(ColliderEntry* c) {
  const ColliderGeometry g = c->Comp->Geometry();
  const Vector3 s = Abs(c->LastScale);
  c->Mesh.reset();
  switch (g.Kind) {
    case ColliderShape::Sphere: {
      const float r = std::fabs(g.Radius) * std::max({s.x, s.y, s.z});
      c->Shape = std::make_unique<btSphereShape>(std::max(r, 1e-4f));
      break;
    }
    case ColliderShape::Box: {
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
      float side = 0;
      for (int i = 0; i < 3; ++i)
        if (i != axis) side = std::max(side, Comp(s, i));
      const float r = std::max(std::fabs(g.Radius) * side, 1e-4f);
      const float h = std::fabs(g.Height) * Comp(s, axis);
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
      if (!g.Vertices || !g.Triangles || g.Triangles->size() < 3) break;
      auto mesh = std::make_unique<btTriangleMesh>();
      const auto& v = *g.Vertices;
      const auto& t = *g.Triangles;
      const Vector3 signedScale = c->LastScale;
      for (size_t i = 0; i + 2 < t.size(); i += 3) {
        auto at = [&](int k) {
          if (k < 0 || static_cast<size_t>(k) >= v.size()) return btVector3(0, 0, 0);
          return ToBt(Vector3::Scale(v[static_cast<size_t>(k)] + g.Center, signedScale));
        };
        mesh->addTriangle(at(t[i]), at(t[i + 1]), at(t[i + 2]));
      }
      c->Shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
      c->Mesh = std::move(mesh);
      break;
    }
  }
}

btTransform PhysicsWorld::Impl::StandaloneTransform(const ColliderEntry* c, Vector3* pos, Quaternion* rot) const {
  const Transform* t = c->Comp->GetTransform();
  const Vector3 p = t->Position();
  const Quaternion q = t->Rotation();
  if (pos) *pos = p;
  if (rot) *rot = q;
  const ColliderGeometry g = c->Comp->Geometry();
  // Meshes carry their centre in the vertices.
  const Vector3 center = g.Kind == ColliderShape::Mesh ? Vector3{} : Vector3::Scale(g.Center, c->LastScale);
  return btTransform(ToBt(q), ToBt(p + q * center));
}

btTransform PhysicsWorld::Impl::ChildTransform(const BodyEntry* b, const ColliderEntry* c) const {
  const Vector3 center = Vector3::Scale(c->Comp->Geometry().Center, c->LastScale);
  if (c->OnBodyObject) return btTransform(btQuaternion::getIdentity(), ToBt(center));
  const Transform* bt = b->Comp->GetTransform();
  const Transform* ct = c->Comp->GetTransform();
  const Quaternion inv = Quaternion::Inverse(bt->Rotation());
  const Quaternion cr = ct->Rotation();
  const Vector3 world = ct->Position() + cr * center;
  return btTransform(ToBt(inv * cr), ToBt(inv * (world - bt->Position())));
}

void PhysicsWorld::Impl::SetBodyPose(BodyEntry* b, Vector3 pos, Quaternion rot, bool teleport) {
  const btTransform pose = btTransform(ToBt(rot), ToBt(pos)) * b->Offset;
  b->Body->setWorldTransform(pose);
  // A teleport leaves no motion behind; a kinematic move keeps the old pose so Bullet
  // derives the sweep's velocity from it.
  if (teleport) b->Body->setInterpolationWorldTransform(pose);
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
  if (sensor) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  if (c->Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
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
  Detach(c);
  Collider* comp = c->Comp;
  Transform* t = comp->GetTransform();
  c->Trigger = comp->IsTrigger();
  c->Layer = comp->GetGameObject()->Layer;
  c->LastParent = t->Parent();
  c->LastScale = t->LossyScale();
  BuildShape(c);
  if (!c->Shape) return;
  BodyEntry* b = comp->Geometry().Kind == ColliderShape::Mesh ? nullptr : FindBody(comp);
  if (!b) {
    MakeStandalone(c, false);
    return;
  }
  c->Body = b;
  c->OnBodyObject = b->Comp->GetGameObject() == comp->GetGameObject();
  (c->Trigger ? b->Triggers : b->Solids).push_back(c);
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
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  if (!b->Kinematic) {
    btVector3 inertia(0, 0, 0);
    const float mass = std::max(d.Mass, 1e-4f);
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
  for (ColliderEntry* c : b->Triggers)
    if (c->Object) {
      World.removeCollisionObject(c->Object.get());
      c->Object.reset();
    }
  b->Kinematic = rb->def_.IsKinematic;
  b->TriggerBody = b->Solids.empty() && !b->Triggers.empty();
  b->Children = b->TriggerBody ? std::vector<ColliderEntry*>{b->Triggers.front()} : b->Solids;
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
  b->Compound = std::move(compound);
  btRigidBody* body = b->Body.get();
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
  if (fresh) {
    body->setLinearVelocity(ToBt(rb->velocity_));
    body->setAngularVelocity(ToBt(rb->angularVelocity_));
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
  PurgeDeadPairs();
  for (ColliderEntry* c : DeadColliders) SwapRemove(Colliders, c);
  for (BodyEntry* b : DeadBodies) SwapRemove(Bodies, b);
  DeadColliders.clear();
  DeadBodies.clear();
}

void PhysicsWorld::Impl::Flush() {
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

// ---------------------------------------------------------------------------------------
// Impl: the step

void PhysicsWorld::Impl::SyncPoses() {
  for (auto& bp : Bodies) {
    BodyEntry* b = bp.get();
    if (!b->InWorld) continue;
    GameObject* go = b->Comp->GetGameObject();
    if (go->Layer != b->Layer) {
      b->Dirty = true;
      StructureDirty = true;
    }
    Transform* t = go->GetTransform();
    const Vector3 p = t->Position();
    const Quaternion q = t->Rotation();
    if (!Same(p, b->LastPos) || !Same(q, b->LastRot)) {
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
        !Same(t->LossyScale(), c->LastScale)) {
      c->Dirty = true;
      StructureDirty = true;
      continue;
    }
    if (c->Object) {
      const bool sensor = c->Body != nullptr;
      if (sensor) {
        const btTransform pose = StandaloneTransform(c, &c->LastPos, &c->LastRot);
        if (pose == c->Object->getWorldTransform()) continue;
        c->Object->setWorldTransform(pose);
        World.updateSingleAabb(c->Object.get());
        continue;
      }
      if (Same(t->Position(), c->LastPos) && Same(t->Rotation(), c->LastRot)) continue;
      c->Object->setWorldTransform(StandaloneTransform(c, &c->LastPos, &c->LastRot));
      World.updateSingleAabb(c->Object.get());
    } else if (c->Body && !c->OnBodyObject && c->ChildIndex >= 0 && c->Body->Compound && !c->Body->Direct) {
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

void PhysicsWorld::Impl::PushForces(float dt) {
  for (auto& bp : Bodies) {
    BodyEntry* b = bp.get();
    if (!b->InWorld) continue;
    btRigidBody* body = b->Body.get();
    const RigidbodyDef& d = b->Comp->def_;
    if (b->HasMove || b->HasTurn) {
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
    b->VelocityBefore = FromBt(body->getLinearVelocity());
    if (b->Kinematic) continue;
    if (d.Constraints != RigidbodyConstraints::None) {
      body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
      body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
    }
    if (b->PendingForce.SqrMagnitude() > 0 || b->PendingTorque.SqrMagnitude() > 0) {
      body->applyCentralForce(ToBt(b->PendingForce));
      body->applyTorque(ToBt(b->PendingTorque));
      body->activate(true);
      b->PendingForce = b->PendingTorque = {};
    }
  }
  (void)dt;
}

void PhysicsWorld::Impl::PullPoses() {
  for (auto& bp : Bodies) {
    BodyEntry* b = bp.get();
    if (!b->InWorld) continue;
    if (b->Kinematic && !b->MovedKinematic) continue;
    if (!b->Kinematic && !b->Body->isActive()) continue;
    b->MovedKinematic = false;
    const btTransform pose = b->Body->getWorldTransform() * b->Offset.inverse();
    Transform* t = b->Comp->GetTransform();
    t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    b->LastPos = t->Position();
    b->LastRot = t->Rotation();
  }
}

void PhysicsWorld::Impl::Step(float dt) {
  Flush();
  SyncPoses();
  PushForces(dt);
  World.KeepAabbs = !AabbsStale;
  World.stepSimulation(dt, 0);
  World.KeepAabbs = false;
  // Boxes for the queries until the next step and for that step's collision detection.
  World.updateAabbs();
  AabbsStale = false;
  PullPoses();
  Sweep();
  Dispatch();
  Flush();
}

// ---------------------------------------------------------------------------------------
// Impl: contacts

ColliderEntry* PhysicsWorld::Impl::Resolve(const btCollisionObject* o, int childIndex) const {
  if (o->getUserIndex() == detail::kColliderObject) return static_cast<ColliderEntry*>(o->getUserPointer());
  if (o->getUserIndex() != detail::kBodyObject) return nullptr;
  auto* b = static_cast<BodyEntry*>(o->getUserPointer());
  if (b->Children.empty()) return nullptr;
  if (childIndex >= 0 && static_cast<size_t>(childIndex) < b->Children.size())
    return b->Children[static_cast<size_t>(childIndex)];
  return b->Children.front();
}

void PhysicsWorld::Impl::Sweep() {
  ++Stamp;
  Events.clear();
  EventContacts.clear();
  const int n = Dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = Dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btManifoldPoint& first = m->getContactPoint(0);
    ColliderEntry* a = Resolve(m->getBody0(), first.m_index0);
    ColliderEntry* b = Resolve(m->getBody1(), first.m_index1);
    if (!a || !b || a == b || a->Dead || b->Dead) continue;
    const bool trigger = a->Trigger || b->Trigger;
    if (!trigger) {
      const bool dynA = a->Body && !a->Body->Kinematic;
      const bool dynB = b->Body && !b->Body->Kinematic;
      if (!dynA && !dynB) continue;
    }
    // Children on other layers than their body's object: the body pairs by its own layer.
    if (Ignored(a->Comp->GetGameObject()->Layer, b->Comp->GetGameObject()->Layer)) continue;
    const bool swap = b < a;
    detail::PairKey key{swap ? b : a, swap ? a : b};
    auto [it, inserted] = Pairs.try_emplace(key);
    if (!inserted && it->second.Stamp == Stamp) continue;
    const bool wasNew = inserted;
    it->second.Stamp = Stamp;
    if (wasNew) it->second.Trigger = trigger;
    ContactEvent ev{ContactEvent::TriggerStay, a, b};
    if (it->second.Trigger) {
      ev.Type = wasNew ? ContactEvent::TriggerEnter : ContactEvent::TriggerStay;
    } else {
      if (!wasNew) continue;
      ev.Type = ContactEvent::CollisionEnter;
      ev.FirstContact = static_cast<int>(EventContacts.size());
      for (int k = 0; k < points; ++k) {
        const btManifoldPoint& p = m->getContactPoint(k);
        // Bullet's normal points from body1 toward body0, i.e. toward A.
        EventContacts.push_back({FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                 FromBt(p.m_normalWorldOnB), p.getDistance()});
      }
      ev.ContactCount = points;
    }
    Events.push_back(ev);
  }
  for (auto it = Pairs.begin(); it != Pairs.end();) {
    if (it->second.Stamp == Stamp) {
      ++it;
      continue;
    }
    if (!it->first.A->Dead && !it->first.B->Dead)
      Events.push_back({it->second.Trigger ? ContactEvent::TriggerExit : ContactEvent::CollisionExit, it->first.A,
                        it->first.B});
    it = Pairs.erase(it);
  }
}

void PhysicsWorld::Impl::Deliver(const ContactEvent& ev, bool forA) {
  ColliderEntry* self = forA ? ev.A : ev.B;
  ColliderEntry* other = forA ? ev.B : ev.A;
  Collider* otherComp = other->Comp;
  const bool collision = ev.Type == ContactEvent::CollisionEnter || ev.Type == ContactEvent::CollisionExit;
  if (collision) {
    Scratch.Other = otherComp;
    Scratch.OtherBody = other->Body ? other->Body->Comp : nullptr;
    Scratch.Contacts.clear();
    for (int k = 0; k < ev.ContactCount; ++k) {
      ContactPoint p = EventContacts[static_cast<size_t>(ev.FirstContact + k)];
      if (!forA) p.Normal = p.Normal * -1.0f;
      Scratch.Contacts.push_back(p);
    }
    auto vel = [](ColliderEntry* e) {
      return e->Body && e->Body->InWorld ? e->Body->VelocityBefore : Vector3{};
    };
    Scratch.RelativeVelocity = vel(other) - vel(self);
  }
  GameObject* targets[2] = {self->Comp->GetGameObject(), nullptr};
  if (self->Body && self->Body->Comp->GetGameObject() != targets[0]) targets[1] = self->Body->Comp->GetGameObject();
  for (GameObject* go : targets) {
    if (!go) continue;
    // Components added by a callback join in; none are removed before the end of the frame.
    for (size_t i = 0; i < go->Components().size(); ++i) {
      Component* c = go->Components()[i].get();
      switch (ev.Type) {
        case ContactEvent::TriggerEnter: c->OnTriggerEnter(otherComp); break;
        case ContactEvent::TriggerStay: c->OnTriggerStay(otherComp); break;
        case ContactEvent::TriggerExit: c->OnTriggerExit(otherComp); break;
        case ContactEvent::CollisionEnter: c->OnCollisionEnter(Scratch); break;
        case ContactEvent::CollisionExit: c->OnCollisionExit(Scratch); break;
      }
    }
  }
}

void PhysicsWorld::Impl::Dispatch() {
  if (Events.empty()) return;
  Dispatching = true;
  for (size_t i = 0; i < Events.size(); ++i) {
    const ContactEvent ev = Events[i];
    // A contact reaches both sides when both were in play as its delivery began; a callback
    // that takes either out of play stops the contacts after it.
    if (ev.A->Dead || ev.B->Dead) continue;
    Deliver(ev, true);
    Deliver(ev, false);
  }
  Dispatching = false;
  Events.clear();
}

// ---------------------------------------------------------------------------------------
// Impl: queries

void PhysicsWorld::Impl::PrepareQuery() {
  Flush();
  if (AabbsStale) {
    World.updateAabbs();
    AabbsStale = false;
  }
}

bool PhysicsWorld::Impl::Accepts(const ColliderEntry* e, uint32_t mask, bool triggers) const {
  if (!e || e->Dead) return false;
  if (e->Trigger && !triggers) return false;
  const int layer = e->Comp->GetGameObject()->Layer;
  return (mask >> (layer & 31)) & 1u;
}

namespace {

constexpr float kMaxQueryDistance = 1e5f;

struct ClosestRay final : btCollisionWorld::RayResultCallback {
  const PhysicsWorld::Impl* Impl = nullptr;
  uint32_t Mask = 0;
  bool Triggers = true;
  ColliderEntry* Hit = nullptr;
  btVector3 Normal;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = Impl->Resolve(r.m_collisionObject, child);
    if (!Impl->Accepts(e, Mask, Triggers)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    Hit = e;
    Normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
  const PhysicsWorld::Impl* Impl = nullptr;
  uint32_t Mask = 0;
  bool Triggers = true;
  ColliderEntry* Hit = nullptr;
  btVector3 Normal, Point;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // A sphere that starts inside a collider does not report it.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = Impl->Resolve(r.m_hitCollisionObject, child);
    if (!Impl->Accepts(e, Mask, Triggers)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    Hit = e;
    Normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  const PhysicsWorld::Impl* Impl = nullptr;
  const btCollisionObject* Probe = nullptr;
  uint32_t Mask = 0;
  bool Triggers = true;
  std::vector<ColliderEntry*> Found;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    const bool probeIs0 = w0->getCollisionObject() == Probe;
    const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderEntry* e = Impl->Resolve(other, probeIs0 ? index1 : index0);
    if (cp.getDistance() > 0 || !Impl->Accepts(e, Mask, Triggers)) return 0;
    if (std::find(Found.begin(), Found.end(), e) == Found.end()) Found.push_back(e);
    return 0;
  }
};

void FillHit(RaycastHit* hit, ColliderEntry* e, Vector3 point, Vector3 normal, float distance) {
  if (!hit) return;
  hit->Point = point;
  hit->Normal = normal.Normalized();
  hit->Distance = distance;
  hit->HitCollider = e->Comp;
}

}  // namespace

bool PhysicsWorld::Impl::Raycast(Vector3 origin, Vector3 dir, RaycastHit* hit, float maxDistance, uint32_t mask,
                                 bool triggers) {
  const Vector3 d = dir.Normalized();
  if (d.SqrMagnitude() == 0 || !(maxDistance > 0)) return false;
  PrepareQuery();
  const float len = std::min(maxDistance, kMaxQueryDistance);
  const btVector3 from = ToBt(origin), to = ToBt(origin + d * len);
  ClosestRay cb;
  cb.Impl = this;
  cb.Mask = mask;
  cb.Triggers = triggers;
  World.rayTest(from, to, cb);
  if (!cb.Hit) return false;
  const float dist = cb.m_closestHitFraction * len;
  FillHit(hit, cb.Hit, origin + d * dist, FromBt(cb.Normal), dist);
  return true;
}

bool PhysicsWorld::Impl::SphereCast(Vector3 origin, float radius, Vector3 dir, RaycastHit* hit, float maxDistance,
                                    uint32_t mask, bool triggers) {
  const Vector3 d = dir.Normalized();
  if (d.SqrMagnitude() == 0 || !(maxDistance > 0)) return false;
  PrepareQuery();
  const float len = std::min(maxDistance, kMaxQueryDistance);
  btSphereShape sphere(std::max(radius, 1e-4f));
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBt(origin + d * len));
  ClosestSweep cb;
  cb.Impl = this;
  cb.Mask = mask;
  cb.Triggers = triggers;
  World.convexSweepTest(&sphere, from, to, cb);
  if (!cb.Hit) return false;
  FillHit(hit, cb.Hit, FromBt(cb.Point), FromBt(cb.Normal), cb.m_closestHitFraction * len);
  return true;
}

std::vector<Collider*> PhysicsWorld::Impl::OverlapSphere(Vector3 center, float radius, uint32_t mask,
                                                         bool triggers) {
  PrepareQuery();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCollector cb;
  cb.Impl = this;
  cb.Probe = &probe;
  cb.Mask = mask;
  cb.Triggers = triggers;
  World.contactTest(&probe, cb);
  std::vector<Collider*> out;
  out.reserve(cb.Found.size());
  for (ColliderEntry* e : cb.Found) out.push_back(e->Comp);
  return out;
}

// ---------------------------------------------------------------------------------------
// Components

Collider::~Collider() {
  if (PhysicsWorld* w = PhysicsWorld::IfCreated(); entry_ && w) w->Internal().RemoveCollider(this);
}
void Collider::OnEnable() { PhysicsWorld::Instance().Internal().AddCollider(this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Internal().RemoveCollider(this); }
void Collider::GeometryChanged() {
  if (entry_) PhysicsWorld::Instance().Internal().ColliderChanged(this);
}
Rigidbody* Collider::AttachedRigidbody() const {
  if (entry_ && !entry_->Dirty) return entry_->Body ? entry_->Body->Comp : nullptr;
  return GetComponentInParent<Rigidbody>();
}

Rigidbody::~Rigidbody() {
  if (PhysicsWorld* w = PhysicsWorld::IfCreated(); entry_ && w) w->Internal().RemoveBody(this);
}
void Rigidbody::OnEnable() { PhysicsWorld::Instance().Internal().AddBody(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Instance().Internal().RemoveBody(this); }

namespace {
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
    b->activate(true);
  }
}
void Rigidbody::SetIsKinematic(bool kinematic) {
  if (def_.IsKinematic == kinematic) return;
  def_.IsKinematic = kinematic;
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
  velocity_ = v;
  if (entry_ && entry_->Body) {
    entry_->Body->setLinearVelocity(ToBt(v));
    if (v.SqrMagnitude() > 0 && !def_.IsKinematic) entry_->Body->activate(true);
  }
}
Vector3 Rigidbody::AngularVelocity() const {
  if (entry_ && entry_->Body) return FromBt(entry_->Body->getAngularVelocity());
  return angularVelocity_;
}
void Rigidbody::SetAngularVelocity(Vector3 w) {
  angularVelocity_ = w;
  if (entry_ && entry_->Body) {
    entry_->Body->setAngularVelocity(ToBt(w));
    if (w.SqrMagnitude() > 0 && !def_.IsKinematic) entry_->Body->activate(true);
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (def_.IsKinematic) return;
  const float mass = std::max(def_.Mass, 1e-4f);
  const btVector3 factor = LinearFactor(def_.Constraints);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      if (entry_) {
        entry_->PendingForce += mode == ForceMode::Force ? force : force * mass;
      } else {
        // Not simulated yet: the push lands as one step's worth of velocity.
        const Vector3 dv = (mode == ForceMode::Force ? force / mass : force) * Time::FixedDeltaTime();
        velocity_ += Vector3::Scale(dv, FromBt(factor));
      }
      return;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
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
        entry_->Body->applyTorqueImpulse(ToBt(torque));
        entry_->Body->activate(true);
      } else {
        SetAngularVelocity(AngularVelocity() + (mode == ForceMode::Impulse ? torque / mass : torque));
      }
      return;
  }
}

void Rigidbody::MovePosition(Vector3 position) {
  if (!entry_) {
    GetTransform()->SetPosition(position);
    return;
  }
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
  if (entry_ && entry_->Body)
    return FromBt((entry_->Body->getWorldTransform() * entry_->Offset.inverse()).getOrigin());
  return GetTransform()->Position();
}
Quaternion Rigidbody::Rotation() const {
  if (entry_ && entry_->Body)
    return FromBt((entry_->Body->getWorldTransform() * entry_->Offset.inverse()).getRotation());
  return GetTransform()->Rotation();
}
bool Rigidbody::IsSleeping() const { return entry_ && entry_->Body && !entry_->Body->isActive(); }
void Rigidbody::WakeUp() {
  if (entry_ && entry_->Body) entry_->Body->activate(true);
}

}  // namespace engine
