#pragma once
#include "engine/Fx/ParticleSystem.h"
#include "engine/Math/Color.h"

namespace engine {
class GameObject;
}

namespace content {

// The recipe of a one-shot particle effect, shared by every effect of the game: a burst of
// Count particles at its start, optionally Rate more a second over Duration, flying out of
// Shape in world space. A particle's colour is Tint times its colour over life, which runs
// from From to To; its size shrinks to ShrinkTo of its start size over its life (1 leaves
// the size alone).
struct ParticleBurst {
  const char* Name = "Effect";
  float Duration = 0.4f;
  int Count = 20;
  engine::ParticleSystem::Range Lifetime{0.2f, 0.4f};
  engine::ParticleSystem::Range Speed{2, 5};
  engine::ParticleSystem::Range Size{0.2f, 0.4f};
  engine::Color Tint = engine::Color::White();
  engine::Color From = engine::Color::White();
  engine::Color To{1, 1, 1, 0};
  engine::ParticleShape Shape = engine::ParticleShape::Sphere;
  float Radius = 0.2f;
  float ConeAngle = 25;
  float Gravity = 0;
  // Particles emitted a second over the duration besides the opening burst.
  float Rate = 0;
  float ShrinkTo = 0.3f;

  // Adds the effect's particle system to `go`.
  engine::ParticleSystem* AddTo(engine::GameObject* go) const;
  // A new object named Name with the effect's particle system.
  engine::GameObject* Build() const;
};

}  // namespace content
