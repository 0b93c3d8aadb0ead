#pragma once
#include "engine/Core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The bag tutorial's first hint: a hand pulsing over the buy button, from its creation
// until the tweens are cleared.
class BagGuide1Item : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Hand;

  void Awake() override;
};

}  // namespace game
