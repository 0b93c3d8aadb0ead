#pragma once
#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace Kestrin {

// Turns its object so that the object's up axis follows the ground normal under it, at most
// `orientationSpeed` degrees per second; in every stage state.
class GroundAlliment : public engine::Component {
 public:
  float checkRange = 1;
  float orientationSpeed = 50;
  uint32_t layerMask = 0;
  engine::Vector3 lastUp;
  // Seconds of game time since the component began.
  float t = 0;

  void Update() override;

  // The rotation whose up axis is `exactUp` and whose forward axis is `approximateForward`
  // laid perpendicular to it.
  static engine::Quaternion GetTargetRotation(engine::Vector3 approximateForward, engine::Vector3 exactUp);
};

}  // namespace Kestrin
