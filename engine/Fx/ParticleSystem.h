#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Fx/AnimationCurve.h"
#include "engine/Fx/Gradient.h"
#include "engine/Fx/Particle.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Quaternion.h"

namespace engine {

enum class ParticleSimulationSpace {
  // Particles live in the system's own frame and move with its object.
  Local,
  // Particles are left behind in the world where they were born.
  World,
};

enum class ParticleShape {
  // From the centre, in every direction.
  Point,
  // From inside a sphere of Radius, straight out from the centre.
  Sphere,
  // From a disc of Radius facing +z, spreading up to ConeAngleDegrees from +z toward the rim.
  Cone,
  // From inside a box of BoxSize, along +z.
  Box,
};

// An effect made of particles: emission over its duration (a rate and bursts), each
// particle born with a lifetime, speed, size and colour, moved by its velocity and gravity,
// and drawn by the front end as camera-facing quads of Size in Color.
//
// The simulation runs once per frame after Update and the routines, on game time (or real
// time with UseUnscaledTime), while the component is active and enabled; deactivating the
// object stops the system and clears its particles. Duration is the length of one emission
// cycle: effects that destroy themselves wait that long.
class ParticleSystem final : public Component {
 public:
  // A value picked at random between two bounds (equal bounds: a constant).
  struct Range {
    float Min = 0.0f;
    float Max = 0.0f;
    Range() = default;
    Range(float v) : Min(v), Max(v) {}
    Range(float lo, float hi) : Min(lo), Max(hi) {}
  };
  // A number of particles emitted at once at Time seconds into the cycle, repeated Cycles
  // times IntervalSeconds apart.
  struct Burst {
    float Time = 0.0f;
    int Count = 30;
    int Cycles = 1;
    float IntervalSeconds = 0.01f;
  };

  ParticleSystem();
  ~ParticleSystem() override;

  // Main settings.
  float Duration = 5.0f;
  bool Looping = true;
  bool PlayOnAwake = true;
  float StartDelaySeconds = 0.0f;
  Range StartLifetime{5.0f};
  Range StartSpeed{5.0f};
  Range StartSize{1.0f};
  Color StartColor = Color::White();
  // Multiplies the physics gravity.
  float GravityModifier = 0.0f;
  ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
  int MaxParticles = 1000;
  bool UseUnscaledTime = false;
  // 0: a seed of its own, different for each system.
  uint32_t RandomSeed = 0;

  // Emission: particles per second over the cycle, and bursts.
  float RateOverTime = 10.0f;
  std::vector<Burst> Bursts;

  ParticleShape Shape = ParticleShape::Cone;
  float Radius = 1.0f;
  float ConeAngleDegrees = 25.0f;
  Vector3 BoxSize{1, 1, 1};

  // Over the particle's life (normalised age 0..1): colour and size multipliers.
  bool ColorOverLifetimeEnabled = false;
  Gradient ColorOverLifetime;
  bool SizeOverLifetimeEnabled = false;
  AnimationCurve SizeOverLifetime;

  // Starts a new cycle (after StartDelaySeconds); does nothing while already emitting.
  void Play();
  // Stops emitting; live particles go on to the end of their lives unless cleared.
  void Stop(bool clear = false);
  // Removes every live particle.
  void Clear();
  // Emits count particles now (within MaxParticles), playing or not.
  void Emit(int count);

  // From Play until Stop, or until a non-looping system has finished its cycle and its last
  // particle has died.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  // Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  // Seconds into the current cycle.
  float Time() const { return time_; }

  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // The live particles; valid until the next step or change of this system.
  const std::vector<Particle>& Particles() const { return particles_; }
  // Copies up to out.size() live particles; returns how many.
  int GetParticles(std::span<Particle> out) const;
  // Replaces the live particles (at most MaxParticles of them).
  void SetParticles(std::span<const Particle> particles);
  // Where simulation-space positions are in the world (the front end draws with this).
  Matrix4x4 SimulationToWorld() const;

  // Engine use: one step of dt seconds. The frame loop calls it.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float Pick(const Range& r);
  float Random01();
  void EmitBurstsBetween(float from, float to);
  // toWorld / rotation: where a particle born in the system's frame goes in world space.
  void EmitOne(bool world, const Matrix4x4& toWorld, Quaternion rotation);

  std::vector<Particle> particles_;
  uint32_t rng_ = 0;
  bool seeded_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
  // Bursts at the very start of a cycle are still to go out.
  bool cycleStart_ = true;
  size_t registryIndex_ = 0;
  friend class ParticleSimulation;
};

}  // namespace engine
