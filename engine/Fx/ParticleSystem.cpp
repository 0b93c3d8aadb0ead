/*
 * Emits, ages, moves and tints particles. Play arms a cycle by resetting the clock, delay and
 * carry; Simulate first ages the live particles, then spends the step on emission, cycle by cycle,
 * through EmitBurstsBetween and Emit. Emit enforces MaxParticles and hands each birth to EmitOne,
 * which draws its numbers from the system's own generator. Changing the order or number of draws
 * changes the effect that a given RandomSeed produces.
 */
#include "engine/Fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/ParticleSimulation.h"
#include "engine/Physics/Physics.h"

namespace engine {

ParticleSystem::ParticleSystem() { ParticleSimulation::Instance().Add(this); }

ParticleSystem::~ParticleSystem() {
  if (ParticleSimulation::Alive()) ParticleSimulation::Instance().Remove(this);
}

float ParticleSystem::Random01() {
  if (!seeded_) {
    // Seeded at the first draw rather than on construction, so a RandomSeed set before then still
    // counts; later changes to it have no effect.
    rng_ = RandomSeed != 0 ? RandomSeed : ParticleSimulation::Instance().NextSeed();
    // Xorshift never leaves a state of 0, so every draw would be 0.
    if (rng_ == 0) rng_ = 1;
    seeded_ = true;
  }
  // xorshift32: each system has its own sequence, so effects never disturb the game's draws.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly; the result runs from 0 to 1, both included.
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777215.0f);
}

// A constant range uses up no random number.
float ParticleSystem::Pick(const Range& r) { return r.Min == r.Max ? r.Min : r.Min + (r.Max - r.Min) * Random01(); }

void ParticleSystem::OnEnable() {
  if (PlayOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop(true);
}

void ParticleSystem::Play() {
  // Once emission has ended, Play starts a new cycle even if old particles are still alive.
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  delayLeft_ = std::max(0.0f, StartDelaySeconds);
  cycleStart_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  const int room = std::max(0, MaxParticles - ParticleCount());
  count = std::min(count, room);
  if (count <= 0) return;
  const bool world = SimulationSpace == ParticleSimulationSpace::World;
  const Transform* t = GetGameObject() ? GetTransform() : nullptr;
  const Matrix4x4 toWorld = world && t ? t->LocalToWorldMatrix() : Matrix4x4::Identity();
  const Quaternion rotation = world && t ? t->Rotation() : Quaternion::Identity();
  for (int i = 0; i < count; ++i) EmitOne(world && t, toWorld, rotation);
}

void ParticleSystem::EmitOne(bool world, const Matrix4x4& toWorld, Quaternion rotation) {
  Vector3 pos;
  Vector3 dir{0, 0, 1};
  switch (Shape) {
    case ParticleShape::Point:
    case ParticleShape::Sphere: {
      // A uniform direction from two uniform numbers (z and the angle around it).
      const float z = 2.0f * Random01() - 1.0f;
      const float a = 2.0f * Mathf::PI * Random01();
      const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
      dir = {r * std::cos(a), r * std::sin(a), z};
      // The cube root spreads births evenly through the volume: a draw of 0.125 lands at half the
      // radius.
      if (Shape == ParticleShape::Sphere) pos = dir * (Radius * std::cbrt(Random01()));
      break;
    }
    case ParticleShape::Cone: {
      const float a = 2.0f * Mathf::PI * Random01();
      const float f = std::sqrt(Random01());  // uniform over the disc
      const Vector3 rim{std::cos(a), std::sin(a), 0};
      pos = rim * (Radius * f);
      // The same f sets place and tilt, so a particle at half the radius of a 25 degree cone leans
      // 12.5 degrees.
      const float tilt = ConeAngleDegrees * Mathf::Deg2Rad * f;
      dir = rim * std::sin(tilt) + Vector3{0, 0, std::cos(tilt)};
      break;
    }
    case ParticleShape::Box:
      pos = {(Random01() - 0.5f) * BoxSize.x, (Random01() - 0.5f) * BoxSize.y, (Random01() - 0.5f) * BoxSize.z};
      break;
  }
  Particle p;
  p.StartLifetime = std::max(0.0f, Pick(StartLifetime));
  p.RemainingLifetime = p.StartLifetime;
  const float speed = Pick(StartSpeed);
  if (world) {
    p.Position = toWorld.MultiplyPoint3x4(pos);
    p.Velocity = (rotation * dir) * speed;
  } else {
    p.Position = pos;
    p.Velocity = dir * speed;
  }
  p.StartSize = Pick(StartSize);
  p.Size = SizeOverLifetimeEnabled ? p.StartSize * SizeOverLifetime.Evaluate(0.0f) : p.StartSize;
  p.StartColor = StartColor;
  p.Color = ColorOverLifetimeEnabled ? StartColor * ColorOverLifetime.Evaluate(0.0f) : StartColor;
  particles_.push_back(p);
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
  // Bursts due in (from, to]; from < 0 stands for "before the cycle began".
  for (const Burst& b : Bursts) {
    for (int c = 0; c < std::max(1, b.Cycles); ++c) {
      const float at = b.Time + static_cast<float>(c) * b.IntervalSeconds;
      // Open at the start and closed at the end, so a burst on the border of two steps fires once.
      if (at > from && at <= to) Emit(b.Count);
    }
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0.0f) dt = 0.0f;

  // Age and move the live particles first; those born in this step start where they are.
  const bool local = SimulationSpace == ParticleSimulationSpace::Local;
  Vector3 gravity = Physics::Gravity() * GravityModifier;
  // Local velocities are in the object's frame, so gravity is turned into that frame to keep its
  // world direction.
  if (local && GravityModifier != 0.0f && GetGameObject())
    gravity = GetTransform()->InverseTransformDirection(gravity);
  const Vector3 dv = gravity * dt;
  size_t live = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.RemainingLifetime -= dt;
    if (p.RemainingLifetime <= 0.0f) continue;
    p.Velocity += dv;
    p.Position += p.Velocity * dt;
    if (ColorOverLifetimeEnabled) p.Color = p.StartColor * ColorOverLifetime.Evaluate(p.NormalizedAge());
    if (SizeOverLifetimeEnabled) p.Size = p.StartSize * SizeOverLifetime.Evaluate(p.NormalizedAge());
    // Survivors slide down over the dead and keep their order; live never passes i, so no unread
    // particle is overwritten.
    particles_[live++] = p;
  }
  particles_.resize(live);

  if (emitting_ && dt > 0.0f) {
    float step = dt;
    if (delayLeft_ > 0.0f) {
      const float waited = std::min(delayLeft_, step);
      delayLeft_ -= waited;
      step -= waited;
    }
    // The floor keeps a zero Duration from looping forever, as a cycle must use up part of the
    // step.
    const float cycle = std::max(Duration, 1e-4f);
    while (emitting_ && step > 0.0f) {
      // The rest of the step, or up to the end of the cycle when it ends within the step.
      const bool cycleEnds = time_ + step >= cycle;
      // With a cycle of 5, time 4.9 and a step of 0.3, the first pass uses 0.1 and, when looping,
      // the next starts at 0 with 0.2 left.
      const float until = cycleEnds ? cycle : time_ + step;
      const float used = cycleEnds ? std::max(0.0f, cycle - time_) : step;
      EmitBurstsBetween(cycleStart_ ? -1.0f : time_, until);
      cycleStart_ = false;
      emitCarry_ += RateOverTime * used;
      // Fractions carry over: at 0.4 particles per step the third step reaches 1.2, emits one and
      // keeps 0.2.
      const int n = static_cast<int>(std::floor(emitCarry_));
      if (n > 0) {
        // Taken off even when MaxParticles cuts Emit short, so no backlog builds up.
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
      }
      time_ = until;
      step = cycleEnds ? step - used : 0.0f;
      if (cycleEnds) {
        if (Looping) {
          time_ = 0.0f;
          cycleStart_ = true;
        } else {
          emitting_ = false;
        }
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  // A negative MaxParticles counts as 0; cast directly it would become a huge size.
  const size_t n = std::min(particles.size(), static_cast<size_t>(std::max(0, MaxParticles)));
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
  if (SimulationSpace == ParticleSimulationSpace::World || !GetGameObject()) return Matrix4x4::Identity();
  return GetTransform()->LocalToWorldMatrix();
}

}  // namespace engine
