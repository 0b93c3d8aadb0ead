/*
 * Walks the scene's components once and sorts the drawable ones into three lists by type, leaving
 * out whatever is inactive or has nothing to show. The lists hold raw pointers the snapshot does
 * not own.
 */
#include "app/Desktop/SceneSnapshot.h"

#include "engine/Core/Scene.h"
#include "engine/Fx/ParticleSystem.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshRenderer.h"

namespace desktop {

void SceneSnapshot::Take() {
  Renderers.clear();
  ParticleSystems.clear();
  Lights.clear();
  for (engine::Component* c : engine::Scene::AllComponents()) {
    if (!c) continue;
    if (auto* r = dynamic_cast<engine::MeshRenderer*>(c)) {
      // A renderer without a mesh is dropped here.
      if (r->MeshData && r->IsActiveAndEnabled()) Renderers.push_back(r);
    } else if (auto* p = dynamic_cast<engine::ParticleSystem*>(c)) {
      if (!p->Particles().empty() && p->IsActiveAndEnabled()) ParticleSystems.push_back(p);
    } else if (auto* l = dynamic_cast<engine::Light*>(c)) {
      if (l->IsActiveAndEnabled()) Lights.push_back(l);
    }
  }
}

}  // namespace desktop
