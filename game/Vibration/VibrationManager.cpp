/*
 * Passes a duration in milliseconds straight on to the engine's device vibrator.
 */
#include "game/Vibration/VibrationManager.h"

#include "engine/Services/DeviceVibrator.h"

namespace game {

void VibrationManager::Vibrate(int64_t milliseconds) { engine::DeviceVibrator::Vibrate(milliseconds); }

}  // namespace game
