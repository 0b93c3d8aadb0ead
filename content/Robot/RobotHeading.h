#pragma once
#include "engine/Core/Component.h"

namespace engine {
class Transform;
}

namespace content {

// Turns the robot's model to face the way it walks (its body keeps its heading, which the
// ground alignment lays on the slope), so the walker never slides sideways or backwards;
// between runs it turns back to the body's heading.
class RobotHeading : public engine::Component {
 public:
  // Degrees per second.
  float TurnSpeed = 540;
  // Slower than this (units per second) the model keeps the way it faces.
  float MinSpeed = 0.6f;

  void LateUpdate() override;

 private:
  void Turn(engine::Transform* model);
};

}  // namespace content
