#pragma once
#include "engine/Math/Vector3.h"

namespace game {

// Where flying gold ends: the HUD's gold counter, as seen from the battle camera.
class GoldCounter {
 public:
  // The world point in front of the main camera under the gold counter; asked afresh each
  // frame, since the camera follows the robot.
  static engine::Vector3 Point();
  // Plays the counter's gold-arrival effect.
  static void PlayArrival();
};

}  // namespace game
