#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace game {

// On the node that carries the robot's leg stepping. When the robot has been set down
// somewhere else in one go (a run's start point, the bag's dais), it plants the feet under
// the legs there, instead of letting them reach back to where they last landed. Otherwise
// the legs' own timers alone decide when a foot steps.
class RobotWalker : public engine::Component {
 public:
  // Farther than this between two frames is a jump, not a walk.
  static constexpr float kJumpDistance = 4;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vector3 lastPosition_;
};

}  // namespace game
