#pragma once
#include <vector>

#include "engine/Core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The robot's six mount plates, one per weapon mount in mount order.
class EquipPlate : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> PlateList;
};

}  // namespace game
