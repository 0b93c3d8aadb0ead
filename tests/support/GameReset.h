#pragma once
#include <optional>

#include "engine/Core/Clock.h"
#include "engine/Core/Scene.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Resources/Resources.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/DeviceVibrator.h"
#include "engine/Services/MobileAds.h"
#include "engine/Services/WebRequest.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Manager/ResourceManager/ResourceManager.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"

namespace gametest {

// Puts every static of the engine and the game back to a fresh process: the scene, the
// model singleton, the manager singletons, the resource cache and registry, and the
// service stand-ins. Tests, scenarios and benchmarks call it between runs.
inline void ResetGameStatics() {
  engine::AnalyticsService::Reset();
  engine::Scene::Reset();
  game::GameModel::ResetInstance();
  game::GameManager::Instance = nullptr;
  game::AudioManager::Instance = nullptr;
  game::TipManager::Instance = nullptr;
  game::GoogleManager::Instance = nullptr;
  game::ResourceManager::ClearCache();
  engine::Resources::Clear();
  engine::RenderSettings::Reset();
  engine::WebRequest::Reset();
  engine::DeviceVibrator::Reset();
  engine::MobileAds::Reset();
  engine::Clock::SetFixed(std::nullopt);
}

}  // namespace gametest
