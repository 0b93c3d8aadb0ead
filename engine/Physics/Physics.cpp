/*
 * Static front for the physics world: settings are written straight into its state, and queries
 * are forwarded once the trigger option has been resolved to a plain bool. Using any of it creates
 * the world if there is none yet, except where a layer index is rejected first.
 */
#include "engine/Physics/Physics.h"

#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/detail/WorldImpl.h"

namespace engine {

namespace {
PhysicsWorld::Impl& W() { return PhysicsWorld::Instance().Internal(); }
// An explicit Ignore or Collide overrides the global flag; only UseGlobal reads it.
bool HitsTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::UseGlobal ? W().QueriesHitTriggers : q == QueryTriggerInteraction::Collide;
}
}  // namespace

Vector3 Physics::Gravity() { return W().Gravity; }

void Physics::SetGravity(Vector3 g) {
  auto& w = W();
  w.Gravity = g;
  w.World.setGravity(btVector3(g.x, g.y, g.z));
  // Each Bullet body holds its own gravity, so existing ones are updated here. Waking them
  // matters: a sleeping body would otherwise hang where it rests under the new gravity.
  for (auto& b : w.Bodies)
    if (b->Body && !b->Dead && b->Comp->UseGravity()) {
      b->Body->setGravity(btVector3(g.x, g.y, g.z));
      b->Body->activate(true);
    }
}

bool Physics::QueriesHitTriggers() { return W().QueriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { W().QueriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Layers index 32-bit masks, so anything outside 0 to 31 is dropped before the array access and
  // the shift.
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  auto& w = W();
  const bool was = w.Ignored(a, b);
  if (ignore) {
    // The matrix stays symmetric: ignoring layers 3 and 5 sets bit 5 of ignore[3] and bit 3 of
    // ignore[5].
    w.ignore[a] |= 1u << b;
    w.ignore[b] |= 1u << a;
  } else {
    w.ignore[a] &= ~(1u << b);
    w.ignore[b] &= ~(1u << a);
  }
  // Repeating the current setting must not dirty every collider.
  if (was == ignore) return;
  // Existing pairs were filtered with the old matrix: put every object through again.
  for (auto& c : w.Colliders)
    if (!c->Dead) c->Dirty = true;
  w.StructureDirty = true;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return W().Ignored(a, b);
}

bool Physics::Raycast(Vector3 origin, Vector3 dir, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  return W().Raycast(origin, dir, &hit, maxDistance, layerMask, HitsTriggers(triggers));
}

bool Physics::Raycast(Vector3 origin, Vector3 dir, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  // The null hit pointer marks a caller who wants only the yes or no.
  return W().Raycast(origin, dir, nullptr, maxDistance, layerMask, HitsTriggers(triggers));
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 dir, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask, QueryTriggerInteraction triggers) {
  return W().SphereCast(origin, radius, dir, &hit, maxDistance, layerMask, HitsTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return W().OverlapSphere(center, radius, layerMask, HitsTriggers(triggers));
}

void Physics::SyncTransforms() {
  auto& w = W();
  // Structural changes go in before poses, the same order as in a fixed step.
  w.Flush();
  w.SyncPoses();
}

}  // namespace engine
