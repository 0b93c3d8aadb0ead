#pragma once
#include <vector>

#include "engine/Core/Scene.h"

namespace engine {

class ParticleSystem;

// Steps every particle system once per frame, after Update and the routines, so that
// LateUpdate sees (and may change) this frame's particles before they are drawn.
class ParticleSimulation final : public EngineSystem {
 public:
  // Registers the system with the scene on first use.
  static ParticleSimulation& Instance();

  ~ParticleSimulation() override;
  // False before its first use and once it is gone (at exit), so late removals skip it.
  static bool Alive();

  void Add(ParticleSystem* system);
  void Remove(ParticleSystem* system);
  // A fresh seed for a system that has none of its own; repeats after Scene::Reset.
  uint32_t NextSeed() { return ++seedCounter_ * 2654435761u; }

  void PostUpdate(float dt) override;
  void Reset() override { seedCounter_ = 0; }

 private:
  ParticleSimulation() = default;
  std::vector<ParticleSystem*> systems_;
  bool stepping_ = false;
  bool hasHoles_ = false;
  uint32_t seedCounter_ = 0;
};

}  // namespace engine
