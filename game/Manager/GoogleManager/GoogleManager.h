#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace game {

struct AdmobAdUnits;

// The ads service. On its first frame it reads "admob-adunits.json" from the streaming
// assets, takes the ad unit identifiers and the analytics switch, and hands start-up on to
// the game manager. When the file cannot be had or read, the game starts without
// analytics.
class GoogleManager : public engine::Component {
 public:
  static inline engine::Ref<GoogleManager> Instance;

  void Awake() override;
  void Start() override;

  // Reads a configuration record by member name; false when the text is not a JSON object
  // or a known member has the wrong type.
  static bool ReadAdUnits(const std::string& jsonString, AdmobAdUnits& units, std::string& error);

 private:
  void AdLog(const std::string& msg);
  engine::Routine LoadJsonFile(std::string filePath);
  void ProcessJson(const std::string& jsonString);

  std::string BANNER_AD_UNIT_ID;
  std::string REWARDED_AD_UNIT_ID;
  std::string INTERSTITIAL_AD_UNIT_ID;
  std::string REWARDED_INTERSTITIAL_UNIT_ID;
  static inline const std::string VRAK = "VRAK ";
};

}  // namespace game
