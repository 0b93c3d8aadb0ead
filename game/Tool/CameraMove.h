#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace game {

// Follows the robot smoothly (critically damped, 0.2 s), keeping `offset` from it in world
// axes; holds still, keeping its running velocity, while the robot is dead.
class CameraMove : public engine::Component {
 public:
  static constexpr float kSmoothSeconds = 0.2f;

  engine::Vector3 offset;
  engine::Vector3 _velocity;

  void Update() override;
};

}  // namespace game
