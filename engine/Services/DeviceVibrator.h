#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Stand-in for the device's vibrator service: remembers every request (milliseconds) so
// tests and the desktop front end can see them.
class DeviceVibrator {
 public:
  static void Vibrate(int64_t milliseconds);
  static const std::vector<int64_t>& Requests();
  static void Reset();
};

}  // namespace engine
