#pragma once
#include "engine/Math/Vector3.h"

namespace game {

// Where flying gold ends: the main screen's gold counter, as seen from the battle camera.
// Both calls go to the main screen's view; without one, gold flies to the world's origin.
class GoldCounter {
 public:
  // The world point in front of the main camera under the gold counter; asked afresh each
  // frame, since the camera follows the robot.
  static engine::Vector3 Point();
  // Starts the counter's gold-arrival effect (at once).
  static void PlayArrival();
};

}  // namespace game
