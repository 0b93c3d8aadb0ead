#include "game/Manager/GoogleManager/GoogleManager.h"

#include "engine/Core/Application.h"
#include "engine/Core/Log.h"
#include "engine/Services/FileAccess.h"
#include "engine/Services/JsonText.h"
#include "engine/Services/WebRequest.h"
#include "game/GameManager.h"
#include "game/Model/AdmobAdUnits.h"
#include "game/Model/GameModel.h"

namespace game {

using namespace engine;

void GoogleManager::Awake() { Instance = this; }

void GoogleManager::Start() {
  std::string path = FileAccess::Combine(Application::StreamingAssetsPath(), "admob-adunits.json");
  StartCoroutine(LoadJsonFile(std::move(path)));
}

void GoogleManager::AdLog(const std::string& msg) { Log::Info(VRAK + msg); }

Routine GoogleManager::LoadJsonFile(std::string filePath) {
  if (filePath.find("://") != std::string::npos) {
    auto request = WebRequest::Get(filePath)->Send();
    co_await WaitForOperation(request);
    if (request->GetResult() == WebRequest::Result::Success) {
      std::string text = request->Text();
      request->Dispose();
      ProcessJson(text);
    } else {
      Log::Error(request->Error());
      request->Dispose();
      if (GameManager::Instance) GameManager::Instance->StartWithoutAnalytics("the ad configuration could not be downloaded");
    }
    co_return;
  }
  std::string text;
  if (FileAccess::Exists(filePath) && FileAccess::ReadAllText(filePath, text)) {
    ProcessJson(text);
  } else {
    Log::Error("JSON file not found at: " + filePath);
    if (GameManager::Instance) GameManager::Instance->StartWithoutAnalytics("there is no ad configuration");
  }
}

bool GoogleManager::ReadAdUnits(const std::string& jsonString, AdmobAdUnits& units, std::string& error) {
  JsonText::Value root;
  if (!JsonText::TryParse(jsonString, root, error)) return false;
  if (!root.is_object()) {
    error = "the top-level value is not an object";
    return false;
  }
  auto text = [&](const char* key, std::string& field) {
    auto it = root.find(key);
    if (it == root.end() || it->is_null()) return true;
    if (!it->is_string()) {
      error = std::string("member \"") + key + "\" is not a string";
      return false;
    }
    field = it->get<std::string>();
    return true;
  };
  if (!text("BANNER_UNIT_ID", units.BANNER_UNIT_ID) || !text("INTERSTITIAL_UNIT_ID", units.INTERSTITIAL_UNIT_ID) ||
      !text("REWARDED_INTERSTITIAL_UNIT_ID", units.REWARDED_INTERSTITIAL_UNIT_ID) ||
      !text("REWARDED_UNIT_ID", units.REWARDED_UNIT_ID))
    return false;
  if (auto it = root.find("ISOPEN_FIREBASE"); it != root.end() && !it->is_null()) {
    if (!it->is_boolean()) {
      error = "member \"ISOPEN_FIREBASE\" is not a boolean";
      return false;
    }
    units.ISOPEN_FIREBASE = it->get<bool>();
  }
  return true;
}

void GoogleManager::ProcessJson(const std::string& jsonString) {
  Log::Info("Loaded JSON: " + jsonString);
  AdmobAdUnits units;
  std::string error;
  if (!ReadAdUnits(jsonString, units, error)) {
    if (GameManager::Instance) GameManager::Instance->StartWithoutAnalytics("the ad configuration is unreadable: " + error);
    return;
  }
  Log::Info("AdmobAdUnits BANNER_UNIT_ID: " + units.BANNER_UNIT_ID);
  Log::Info("AdmobAdUnits INTERSTITIAL_UNIT_ID: " + units.INTERSTITIAL_UNIT_ID);
  Log::Info("AdmobAdUnits REWARDED_INTERSTITIAL_UNIT_ID: " + units.REWARDED_INTERSTITIAL_UNIT_ID);
  Log::Info("AdmobAdUnits REWARDED_UNIT_ID: " + units.REWARDED_UNIT_ID);
  Log::Info(std::string("AdmobAdUnits ISOPEN_FIREBASE: ") + (units.ISOPEN_FIREBASE ? "True" : "False"));
  BANNER_AD_UNIT_ID = units.BANNER_UNIT_ID;
  REWARDED_AD_UNIT_ID = units.REWARDED_UNIT_ID;
  INTERSTITIAL_AD_UNIT_ID = units.INTERSTITIAL_UNIT_ID;
  REWARDED_INTERSTITIAL_UNIT_ID = units.REWARDED_INTERSTITIAL_UNIT_ID;
  GameModel* model = GameModel::Instance();
  model->IsOpenFireBase = units.ISOPEN_FIREBASE;
  model->RewardedADIsLoad = true;
  model->RewardedInterstitialADIsLoad = true;
  model->InterstitialADIsLoad = true;
  // The ad SDK is asked to initialise here once the ads service is complete; start-up
  // goes on without waiting for it either way.
  if (!GameManager::Instance) return;
  if (units.ISOPEN_FIREBASE)
    GameManager::Instance->OpenFireBase();
  else
    GameManager::Instance->NotOpenFireBase();
}

}  // namespace game
