#pragma once
#include <cstdint>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {

// Seedable randomness shared by the whole game.
class Random {
 public:
  static void InitState(uint32_t seed);
  // [min, max): max excluded; returns min when max <= min.
  static int Range(int min, int max);
  // [min, max]: both ends included.
  static float Range(float min, float max);
  // [0, 1], both ends included.
  static float Value();
  static Vector2 InsideUnitCircle();
  static Vector3 InsideUnitSphere();
  static Vector3 OnUnitSphere();
};

}  // namespace engine
