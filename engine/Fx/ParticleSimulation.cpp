/*
 * Holds the list of particle systems and steps the active ones each frame. Each system stores its
 * own index in the list, so Remove finds it without a search; Add, Remove and PostUpdate must keep
 * the two in agreement.
 */
#include "engine/Fx/ParticleSimulation.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Fx/ParticleSystem.h"

namespace engine {

ParticleSimulation& ParticleSimulation::Instance() {
  return static_cast<ParticleSimulation&>(Scene::UseSystem(
      SystemSlot::Particles, [] { return std::unique_ptr<EngineSystem>(new ParticleSimulation()); }));
}

ParticleSimulation::~ParticleSimulation() = default;

bool ParticleSimulation::Alive() { return Scene::FindSystem(SystemSlot::Particles) != nullptr; }

void ParticleSimulation::Add(ParticleSystem* system) {
  system->registryIndex_ = systems_.size();
  systems_.push_back(system);
}

void ParticleSimulation::Remove(ParticleSystem* system) {
  const size_t i = system->registryIndex_;
  if (i >= systems_.size() || systems_[i] != system) return;
  if (stepping_) {
    // Keep indices stable while the step walks the list.
    systems_[i] = nullptr;
    hasHoles_ = true;
    return;
  }
  // Outside a step no one is walking the list, so the last entry can fill the gap and take over
  // its index.
  systems_[i] = systems_.back();
  if (systems_[i]) systems_[i]->registryIndex_ = i;
  systems_.pop_back();
}

void ParticleSimulation::PostUpdate(float dt) {
  const float unscaled = Time::UnscaledDeltaTime();
  stepping_ = true;
  // Count taken up front: systems added during the step wait for the next one, and indexing
  // survives the list growing.
  const size_t n = systems_.size();
  for (size_t i = 0; i < n; ++i) {
    ParticleSystem* ps = systems_[i];
    if (!ps || !ps->IsActiveAndEnabled()) continue;
    ps->Simulate(ps->UseUnscaledTime ? unscaled : dt);
  }
  stepping_ = false;
  if (hasHoles_) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->registryIndex_ = i;
    hasHoles_ = false;
  }
}

}  // namespace engine
