#pragma once
#include <string>

#include "engine/Core/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioManager;

// Small steps the pop-ups share, each safe while the manager it needs is missing.
class TipSupport {
 public:
  TipSupport() = delete;

  static void Play(engine::Ref<engine::AudioSource> AudioManager::*which);
  static void SaveGame();
  // The first free storage hole, or 0.
  static int NullHoleID();
  static void Event(const std::string& name, const std::string& parameter, const std::string& value);
  static void Event(const std::string& name, const std::string& parameter, int value);
  static void SystemTip(int id);
  // A rewarded or rewarded-interstitial ad is loaded.
  static bool RewardAdReady();
  // Refreshes the bag window's red dots after the check-in or the wheel has closed.
  static void RefreshRedPoint();
};

}  // namespace game
