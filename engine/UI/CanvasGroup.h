#pragma once
#include "engine/Core/Component.h"

namespace engine {

// Fades and locks a whole UI subtree at once (pop-ups over a dimmed screen).
class CanvasGroup : public Component {
 public:
  // Multiplies the alpha of every graphic below.
  float Alpha = 1.0f;
  // False makes every selectable below non-interactable.
  bool Interactable = true;
  // False lets pointers pass through every graphic below.
  bool BlocksRaycasts = true;
  // Groups further up no longer count from here down.
  bool IgnoreParentGroups = false;

  // What the enabled groups on and above an object allow together.
  struct Effect {
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
  };
  static Effect Resolve(const GameObject* go);
};

}  // namespace engine
