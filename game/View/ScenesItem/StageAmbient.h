#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Color.h"

namespace game {

// The scene-wide light that belongs with one of the stage's lights (day or night): the
// ambient colour and the haze, taken over whenever that light is shown.
class StageAmbient : public engine::Component {
 public:
  engine::Color Ambient{0.4f, 0.4f, 0.4f, 1};
  engine::Color FogColor{0.8f, 0.85f, 0.9f, 1};
  float FogStart = 40;
  float FogEnd = 120;

  void OnEnable() override;
};

}  // namespace game
