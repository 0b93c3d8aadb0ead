#pragma once
#include <vector>

namespace engine {
class Light;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace desktop {

// What a frame draws, gathered in one walk over the scene's components: the active mesh
// renderers, particle systems and lights, in creation order. Valid for the frame it was
// taken in.
struct SceneSnapshot {
  std::vector<engine::MeshRenderer*> Renderers;
  std::vector<engine::ParticleSystem*> ParticleSystems;
  std::vector<engine::Light*> Lights;

  void Take();
};

}  // namespace desktop
