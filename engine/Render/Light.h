#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light source; directional lights shine along their object's forward.
class Light : public Component {
 public:
  LightType Type = LightType::Directional;
  Color LightColor = Color::White();
  float Intensity = 1.0f;
  float Range = 10.0f;       // point and spot
  float SpotAngle = 30.0f;   // degrees

  // Every enabled light in an active object.
  static std::vector<Light*> ActiveLights();
};

}  // namespace engine
