/*
 * Answers ray casts, sphere casts and sphere overlaps against the Bullet world. Each query calls
 * PrepareQuery to bring structure and bounding boxes up to date, then runs a Bullet test whose
 * callback resolves hits to a ColliderEntry and filters them through Accepts. The casts keep the
 * nearest accepted hit, while the overlap lists each touching collider once.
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
// Impl: queries

void PhysicsWorld::Impl::PrepareQuery() {
  // Inside a contact callback this Flush does nothing, so the query sees the structure as it was;
  // Accepts still leaves out colliders that have died since.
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
  // The mask has one bit per layer: mask 8 accepts layer 3 only. Taking the low five bits keeps
  // the shift within the 32-bit range.
  return (mask >> (layer & 31)) & 1u;
}

namespace {

// Gives an infinite maxDistance a finite end point, which the Bullet tests need.
constexpr float kMaxQueryDistance = 1e5f;

struct ClosestRay final : btCollisionWorld::RayResultCallback {
  const PhysicsWorld::Impl* Impl = nullptr;
  uint32_t Mask = 0;
  bool Triggers = true;
  ColliderEntry* Hit = nullptr;
  btVector3 Normal;
  // Lets every object through Bullet's group filter. Layers are checked per collider in
  // addSingleResult, because the colliders of one body can be on different layers.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound Bullet stores the child's index in m_triangleIndex. Without shape info, -1
    // makes Resolve take the first child.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = Impl->Resolve(r.m_collisionObject, child);
    // Leaving the closest fraction unchanged lets the ray go on through a rejected collider to
    // those behind it.
    if (!Impl->Accepts(e, Mask, Triggers)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    Hit = e;
    // Bullet may report the normal in the object's frame, in which case it is rotated into world
    // space.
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
    // As with the ray, a rejected collider does not shorten the sweep.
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
    // The probe can arrive as either side of the contact, so the index must be taken from the side
    // that is not the probe.
    const bool probeIs0 = w0->getCollisionObject() == Probe;
    const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderEntry* e = Impl->Resolve(other, probeIs0 ? index1 : index0);
    // A positive distance means the shapes are near each other but do not touch.
    if (cp.getDistance() > 0 || !Impl->Accepts(e, Mask, Triggers)) return 0;
    // Bullet calls this for each contact point, so one collider can turn up several times.
    if (std::find(Found.begin(), Found.end(), e) == Found.end()) Found.push_back(e);
    return 0;
  }
};

void FillHit(RaycastHit* hit, ColliderEntry* e, Vector3 point, Vector3 normal, float distance) {
  // A caller that only wants to know whether something was hit may pass null.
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
  // The negated comparison also rejects a NaN distance, which a plain "<= 0" would let through.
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
  // The fraction refers to the capped length: 0.25 of a 20 unit ray is a distance of 5.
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
  // The lower bound turns a zero or negative radius into a tiny sphere.
  btSphereShape sphere(std::max(radius, 1e-4f));
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBt(origin + d * len));
  ClosestSweep cb;
  cb.Impl = this;
  cb.Mask = mask;
  cb.Triggers = triggers;
  World.convexSweepTest(&sphere, from, to, cb);
  if (!cb.Hit) return false;
  // The distance is how far the sphere's centre travelled, while the point is where its surface
  // touched, so the two do not line up as they do for a ray.
  FillHit(hit, cb.Hit, FromBt(cb.Point), FromBt(cb.Normal), cb.m_closestHitFraction * len);
  return true;
}

std::vector<Collider*> PhysicsWorld::Impl::OverlapSphere(Vector3 center, float radius, uint32_t mask,
                                                         bool triggers) {
  PrepareQuery();
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe lives only for this call and is not added to the world; contactTest checks it
  // against the objects there.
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

}  // namespace engine
