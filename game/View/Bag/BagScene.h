#pragma once
#include "engine/Core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// Where the robot and the main camera stand while the bag is open.
class BagScene : public engine::Component {
 public:
  engine::Ref<engine::Transform> BagSceneCameraPoint;
  engine::Ref<engine::Transform> PlayerPoint;
};

}  // namespace game
