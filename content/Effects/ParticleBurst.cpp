/*
 * Copies a recipe's fields onto a new particle system and leaves the recipe unchanged, so one
 * recipe can serve several objects; nothing here destroys the object afterwards.
 */
#include "content/Effects/ParticleBurst.h"

#include "engine/Core/GameObject.h"

namespace content {

using namespace engine;

ParticleSystem* ParticleBurst::AddTo(GameObject* go) const {
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->Duration = Duration;
  ps->Looping = false;
  ps->StartLifetime = Lifetime;
  ps->StartSpeed = Speed;
  ps->StartSize = Size;
  ps->StartColor = Tint;
  ps->GravityModifier = Gravity;
  ps->SimulationSpace = ParticleSimulationSpace::World;
  // Room for the burst and the steady emission, with 4 to spare because the cast rounds down:
  // Count 20 with 33 a second over 0.5 s gives 20 + 16 + 4 = 40.
  ps->MaxParticles = Count + static_cast<int>(Rate * Duration) + 4;
  ps->RateOverTime = Rate;
  ps->Bursts = {{.Time = 0, .Count = Count}};
  ps->Shape = Shape;
  ps->Radius = Radius;
  ps->ConeAngleDegrees = ConeAngle;
  ps->ColorOverLifetimeEnabled = true;
  ps->ColorOverLifetime = Gradient::Between(From, To);
  if (ShrinkTo != 1) {
    ps->SizeOverLifetimeEnabled = true;
    ps->SizeOverLifetime = AnimationCurve({{0, 1}, {1, ShrinkTo}});
  }
  return ps;
}

GameObject* ParticleBurst::Build() const {
  GameObject* go = GameObject::Create(Name);
  AddTo(go);
  return go;
}

}  // namespace content
