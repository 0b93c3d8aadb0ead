/*
 * Translates between the engine's vectors, quaternions, drag and constraint flags and the forms
 * Bullet takes. It also reads a collision object's user index and pointer back into the facts a
 * pair filter needs, and removes entries from the index-tracked lists. Nothing here keeps state,
 * but the damping depends on the current fixed time step.
 */
#pragma once
// Conversions and small helpers shared by the physics world's files. Not for use outside
// engine/Physics.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/detail/WorldImpl.h"

namespace engine::detail::bullet {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
inline float Comp(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Our drag (v *= 1 − d·dt per step) expressed as Bullet's damping (v *= (1 − b)^dt).
inline float BulletDamping(float drag) {
  const float dt = Time::FixedDeltaTime();
  if (drag <= 0) return 0;
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Bullet scales motion on each axis by its factor, so freezing only Y gives (1, 0, 1).
inline btVector3 LinearFactor(RigidbodyConstraints c) {
  return {HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}
inline btVector3 AngularFactor(RigidbodyConstraints c) {
  return {HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// What the broadphase filter needs to know of either side of a pair.
struct PairInfo {
  const BodyEntry* Body = nullptr;
  int Layer = 0;
  bool Trigger = false;
  bool Dynamic = false;
};

// The user index must be checked before the cast, since the pointer is untyped. An object with
// neither index keeps the defaults, with a null Body.
inline PairInfo InfoOf(const btCollisionObject* o) {
  PairInfo i;
  if (o->getUserIndex() == kColliderObject) {
    auto* c = static_cast<const ColliderEntry*>(o->getUserPointer());
    i.Body = c->Body;
    i.Layer = c->Layer;
    i.Trigger = c->Trigger;
  } else if (o->getUserIndex() == kBodyObject) {
    auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
    i.Body = b;
    i.Layer = b->Layer;
    i.Trigger = b->TriggerBody;
    i.Dynamic = !b->Kinematic && !b->TriggerBody;
  }
  return i;
}

template <class T>
inline void SwapRemove(std::vector<std::unique_ptr<T>>& v, T* e) {
  size_t i = e->Index;
  if (i + 1 != v.size()) {
    std::swap(v[i], v.back());
    v[i]->Index = i;
  }
  v.pop_back();
}

}  // namespace engine::detail::bullet
