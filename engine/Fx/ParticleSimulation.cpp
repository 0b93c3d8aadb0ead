#include "engine/Fx/ParticleSimulation.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Fx/ParticleSystem.h"

namespace engine {

namespace {
bool g_simulationAlive = false;
}  // namespace

ParticleSimulation& ParticleSimulation::Instance() {
  static ParticleSimulation* sim = [] {
    static ParticleSimulation instance;
    g_simulationAlive = true;
    Scene::AddSystem(&instance);
    return &instance;
  }();
  return *sim;
}

ParticleSimulation::~ParticleSimulation() { g_simulationAlive = false; }

bool ParticleSimulation::Alive() { return g_simulationAlive; }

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
  systems_[i] = systems_.back();
  if (systems_[i]) systems_[i]->registryIndex_ = i;
  systems_.pop_back();
}

void ParticleSimulation::PostUpdate(float dt) {
  const float unscaled = Time::UnscaledDeltaTime();
  stepping_ = true;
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
