/*
 * OnEnable copies this component's ambient light and fog values into the global RenderSettings,
 * replacing whatever was set there before.
 */
#include "content/Stage/StageAmbient.h"

#include "engine/Render/RenderSettings.h"

namespace content {

using namespace engine;

void StageAmbient::OnEnable() {
  RenderSettings::AmbientLight = Ambient;
  RenderSettings::Fog = true;
  RenderSettings::FogColor = FogColor;
  RenderSettings::FogStart = FogStart;
  RenderSettings::FogEnd = FogEnd;
}

}  // namespace content
