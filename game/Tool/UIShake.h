#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace game {

// A UI element that shakes around where it stands, without end, from its first frame.
class UIShake : public engine::Component {
 public:
  float shakeDuration = 5;
  float shakeStrength = 10;
  int vibrato = 10;
  engine::Vector3 originalPosition;

  void Start() override;
};

}  // namespace game
