#pragma once
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Navigation/NavMeshBuildSettings.h"
#include "engine/Navigation/NavMeshHit.h"

namespace engine {

class GameObject;

// The stage's walkable surface. One surface at a time; agents walk on the latest one.
class NavMesh {
 public:
  // Builds the surface from the static, solid colliders under root (colliders moving with
  // a Rigidbody and triggers are left out). Spheres and capsules count as their boxes.
  // Returns false (and logs why) when there is nothing walkable.
  static bool Build(GameObject* root, const NavMeshBuildSettings& settings = {});
  // Builds from world-space triangles (indices three at a time).
  static bool Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                    const NavMeshBuildSettings& settings = {});
  static void Clear();
  static bool IsBuilt();
  // Nearest surface point within maxDistance of source.
  static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance);
  // Agents are stepped at this fixed rate and drawn in between (default 30 per second).
  static void SetStepsPerSecond(float rate);
  static float StepsPerSecond();
};

}  // namespace engine
