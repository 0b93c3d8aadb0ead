/*
 * Holds the scene-wide sky, ambient and fog settings as statics.
 */
#include "engine/Render/RenderSettings.h"

namespace engine {

std::shared_ptr<Material> RenderSettings::Skybox;
Color RenderSettings::AmbientLight{0.45f, 0.45f, 0.5f, 1};
bool RenderSettings::Fog = false;
Color RenderSettings::FogColor{0.5f, 0.5f, 0.5f, 1};
float RenderSettings::FogStart = 40.0f;
float RenderSettings::FogEnd = 160.0f;

// Repeats the initial values above, so a changed default must be changed in both places.
void RenderSettings::Reset() {
  Skybox.reset();
  AmbientLight = {0.45f, 0.45f, 0.5f, 1};
  Fog = false;
  FogColor = {0.5f, 0.5f, 0.5f, 1};
  FogStart = 40.0f;
  FogEnd = 160.0f;
}

}  // namespace engine
