/*
 * Writes its ambient colour and fog into the shared render settings on every enable, so the last
 * one enabled wins.
 */
#include "game/View/ScenesItem/StageAmbient.h"

#include "engine/Render/RenderSettings.h"

namespace game {

using namespace engine;

void StageAmbient::OnEnable() {
  RenderSettings::AmbientLight = Ambient;
  RenderSettings::Fog = true;
  RenderSettings::FogColor = FogColor;
  RenderSettings::FogStart = FogStart;
  RenderSettings::FogEnd = FogEnd;
}

}  // namespace game
