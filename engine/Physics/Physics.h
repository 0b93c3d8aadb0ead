#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Scene-wide physics settings and queries. Queries see bodies where the last physics step
// left them and every collider created or removed since; transforms moved by game code
// since the last step are seen after SyncTransforms.
class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  static Vector3 Gravity();
  static void SetGravity(Vector3 g);
  // Whether queries hit triggers when they say UseGlobal (default true).
  [[nodiscard]] static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // Layers a and b stop (or start again) colliding and reporting contacts with each other.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreLayerCollision(int a, int b);

  // Closest hit along the ray within maxDistance; dir need not be unit length.
  [[nodiscard]] static bool Raycast(Vector3 origin, Vector3 dir, RaycastHit& hit, float maxDistance = 1e30f,
                      uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  [[nodiscard]] static bool Raycast(Vector3 origin, Vector3 dir, float maxDistance = 1e30f, uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // First collider a sphere of this radius meets while swept along dir; colliders it
  // already overlaps at the origin are not reported.
  [[nodiscard]] static bool SphereCast(Vector3 origin, float radius, Vector3 dir, RaycastHit& hit, float maxDistance = 1e30f,
                         uint32_t layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider overlapping the sphere, one entry per collider (an object with two
  // colliders inside appears twice).
  [[nodiscard]] static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Pushes transforms moved by game code into the simulation now.
  static void SyncTransforms();
};

}  // namespace engine
