/*
 * Walks from an object up to the root, multiplying the alphas of enabled groups and combining
 * their flags, so one false wins.
 */
#include "engine/UI/CanvasGroup.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Resolve(const GameObject* go) {
  Effect e;
  for (const Transform* t = go->GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      e.Alpha *= g->Alpha;
      e.Interactable = e.Interactable && g->Interactable;
      e.BlocksRaycasts = e.BlocksRaycasts && g->BlocksRaycasts;
      stop = stop || g->IgnoreParentGroups;
    }
    // Checked after the inner loop, so other groups on the same object still count.
    if (stop) break;
  }
  return e;
}

}  // namespace engine
