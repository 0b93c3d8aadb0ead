#include "engine/Physics/PhysicsWorld.h"

// Plan: the world is one Bullet dynamics world behind PhysicsWorld::Impl. Its files follow the
// work: this one sets the world up and registers components; WorldPlacement.cpp puts
// colliders and bodies into Bullet; WorldStep.cpp runs the fixed step; WorldContacts.cpp
// sweeps touching pairs and delivers trigger and collision callbacks; WorldQueries.cpp
// answers ray casts, sphere casts and overlaps. The components' own members are in
// Collider.cpp and Rigidbody.cpp.

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Physics/detail/BulletConvert.h"
#include "engine/Physics/detail/WorldImpl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::ContactEvent;
using namespace detail::bullet;

namespace {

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
    r->angularVelocity_ = FromBt(e->Body->getAngularVelocity()) * Mathf::Rad2Deg;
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


}  // namespace engine
