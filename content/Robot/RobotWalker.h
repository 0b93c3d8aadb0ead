#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace engine {
class Transform;
}

namespace content {

// On the node that carries the robot's leg stepping. When the robot has been set down
// somewhere else in one go (a run's start point, the bag's dais), it plants
// the feet under the legs there, instead of letting them reach back to where they last landed.
// And a resting foot left farther from its home point than the leg can reach (the robot
// setting off from a standstill, turning on the spot) steps at once, the whole gait moving
// on to its step, instead of waiting for its timer with the leg stretched out.
class RobotWalker : public engine::Component {
 public:
  // Farther than this between two frames is a jump, not a walk.
  static constexpr float kJumpDistance = 4;
  // A resting foot farther than this from its home point steps at once.
  static constexpr float kMaxStray = 1.0f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Vector3 lastPosition_;
};

}  // namespace content
