#pragma once
#include "engine/Core/Component.h"

namespace game {

// Spins its object about its own axes, one turn after another (x, then y, then z), each in
// the frame left by the previous turn.
class RotateOnAxis : public engine::Component {
 public:
  bool rotateX = false;
  bool rotateY = false;
  bool rotateZ = true;
  // Degrees per second.
  float speedX = 30;
  float speedY = 30;
  float speedZ = 30;
  // Spins on real time, also while the game's time scale is 0.
  bool useUnscaledTime = false;

  void ToggleX() { rotateX = !rotateX; }
  void ToggleY() { rotateY = !rotateY; }
  void ToggleZ() { rotateZ = !rotateZ; }
  void SetSpeedX(float speed) { speedX = speed; }
  void SetSpeedY(float speed) { speedY = speed; }
  void SetSpeedZ(float speed) { speedZ = speed; }

  void Update() override;
};

}  // namespace game
