#pragma once
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"

namespace engine {

// One live particle, in its system's simulation space (world, or the system's own frame).
// Size and Color are what is drawn; the over-lifetime settings derive them from the start
// values each step.
struct Particle {
  Vector3 Position;
  // Units per second.
  Vector3 Velocity;
  // Seconds left; a particle at 0 or below is removed at the next step.
  float RemainingLifetime = 0.0f;
  float StartLifetime = 0.0f;
  float StartSize = 1.0f;
  float Size = 1.0f;
  engine::Color StartColor = engine::Color::White();
  engine::Color Color = engine::Color::White();

  // Age as a fraction of the lifetime, 0 when born, 1 when it dies.
  float NormalizedAge() const {
    return StartLifetime > 0.0f ? 1.0f - RemainingLifetime / StartLifetime : 1.0f;
  }
};

}  // namespace engine
