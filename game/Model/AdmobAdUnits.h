#pragma once
#include <string>

namespace game {

// The ad configuration: the ad network's unit identifiers and the analytics switch.
struct AdmobAdUnits {
  std::string BANNER_UNIT_ID;
  std::string INTERSTITIAL_UNIT_ID;
  std::string REWARDED_INTERSTITIAL_UNIT_ID;
  std::string REWARDED_UNIT_ID;
  bool ISOPEN_FIREBASE = false;
};

}  // namespace game
