#pragma once
#include "engine/Core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The bag tutorial's second hint: a hand sliding from the bought item to `point2` (a
// mount), over and over, from its creation until the tweens are cleared.
class BagGuide2Item : public engine::Component {
 public:
  engine::Ref<engine::Transform> point1;
  engine::Ref<engine::Transform> point2;
  engine::Ref<engine::GameObject> Hand;

  void Awake() override;
};

}  // namespace game
