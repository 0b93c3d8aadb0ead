#pragma once
#include <cstdint>

#include "engine/Math/Vector3.h"

namespace Kestrin {

// Ground searches of the leg stepping: where a foot would stand, whether a point can be
// stepped on, whether a point lies inside something solid.
class TargetPoint {
 public:
  // The ground point for `origin`: a ray straight down from `yOffset` above it, `rayLength`
  // long, against the layers of `layerMask`; failing that a sphere of `sphereCastRadius`
  // cast the same way (its contact may lie off the vertical through `origin`); failing
  // that `origin` itself.
  static engine::Vector3 FitToTheGround(engine::Vector3 origin, uint32_t layerMask, float yOffset, float rayLength,
                                        float sphereCastRadius);
  // Whether a sphere of `sphereCastRadius`, cast down from `yOffset` above `origin` over
  // `rayLength`, meets the layers of `layerMask`.
  static bool IsValidStepPoint(engine::Vector3 origin, uint32_t layerMask, float yOffset, float rayLength,
                               float sphereCastRadius);
  // Whether a collider of any layer holds the point: one overlaps it (just above it), or a
  // ray from it going up a unit meets one.
  static bool IsPointInsideCollider(engine::Vector3 point);
};

}  // namespace Kestrin
