/*
 * Gathers the active lights by going through all components afresh on each call, caching nothing.
 */
#include "engine/Render/Light.h"

#include "engine/Core/Scene.h"

namespace engine {

std::vector<Light*> Light::ActiveLights() {
  std::vector<Light*> out;
  for (Component* c : Scene::AllComponents())
    if (auto* l = dynamic_cast<Light*>(c); l && l->IsActiveAndEnabled()) out.push_back(l);
  return out;
}

}  // namespace engine
