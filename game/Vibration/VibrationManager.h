#pragma once
#include <cstdint>

#include "engine/Core/Component.h"

namespace game {

// Vibrates the device.
class VibrationManager : public engine::Component {
 public:
  static void Vibrate(int64_t milliseconds);
};

}  // namespace game
