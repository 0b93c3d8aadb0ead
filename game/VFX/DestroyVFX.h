#pragma once
#include "engine/Core/Component.h"

namespace game {

// Keeps an effect on its parent's origin and destroys it once `DestroyTime` seconds of game
// time have passed since its first frame.
class DestroyVFX : public engine::Component {
 public:
  float DestroyTime = 2;
  float time = 0;

  void Update() override;
};

}  // namespace game
