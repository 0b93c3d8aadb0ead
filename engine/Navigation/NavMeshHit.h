#pragma once
#include "engine/Math/Vector3.h"

namespace engine {

// The nearest point of the walkable surface found by NavMesh::SamplePosition.
struct NavMeshHit {
  Vector3 Position;
  float Distance = 0;
  bool Hit = false;
};

}  // namespace engine
