/*
 * Records vibration requests in one process-wide list, in call order and unfiltered, so zero and
 * negative durations are kept too.
 */
#include "engine/Services/DeviceVibrator.h"

namespace engine {

namespace {
std::vector<int64_t>& Log() {
  static std::vector<int64_t> requests;
  return requests;
}
}  // namespace

void DeviceVibrator::Vibrate(int64_t milliseconds) { Log().push_back(milliseconds); }
const std::vector<int64_t>& DeviceVibrator::Requests() { return Log(); }
void DeviceVibrator::Reset() { Log().clear(); }

}  // namespace engine
