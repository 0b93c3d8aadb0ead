#pragma once
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Render/Material.h"

namespace engine {

// Scene-wide rendering: the sky and the ambient light.
class RenderSettings {
 public:
  static std::shared_ptr<Material> Skybox;
  static Color AmbientLight;
  static bool Fog;
  static Color FogColor;
  static float FogStart, FogEnd;
  static void Reset();
};

}  // namespace engine
