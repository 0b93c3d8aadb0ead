#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace engine {
class Transform;
}

namespace game {

// A developer's try-out of destruction: at the first press of the Space key the prepared
// pieces below the object become solid and fall, and the object goes `destroyDelay` seconds
// of game time later with everything below it. Later presses change nothing.
class ToggleAndDestroyParent : public engine::Component {
 public:
  float destroyDelay = 3;
  bool isDestroying = false;

  void Update() override;

  // Every node below `parent`, depth first in sibling order: a box collider is enabled and
  // a rigid body's gravity switched on. `parent`'s own components are left alone.
  void ToggleChildrenComponents(engine::Transform* parent);
  engine::Routine DestroyParentAfterDelay();
};

}  // namespace game
