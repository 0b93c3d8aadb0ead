#pragma once
#include "engine/Math/Vector3.h"

namespace engine {

// A half line: origin and unit direction.
struct Ray {
  Vector3 Origin;
  Vector3 Direction{0, 0, 1};
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : Origin(o), Direction(d.Normalized()) {}
  Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace engine
