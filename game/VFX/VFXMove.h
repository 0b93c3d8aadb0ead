#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Fx/Particle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Draws an effect's particles to the HUD's gold counter: they hang where the effect put them
// for the first second, then fly to the counter's point at 70 units a second and stay on it
// until their lifetimes end. The system is expected to simulate in world space.
class VFXMove : public engine::Component {
 public:
  static constexpr float kHoldSeconds = 1;
  static constexpr float kSpeed = 70;

  engine::Ref<engine::ParticleSystem> _ps;
  std::vector<engine::Particle> _particles;
  float StartTime = 0;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
