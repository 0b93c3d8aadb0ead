#pragma once
#include <memory>
#include <vector>

#include "engine/Core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EquipData;

// Base of the weapon components: the monsters in range (the first is the target) and the
// weapon's set-up from its equipment item.
class WeaponBase : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ATKTargetList;

  virtual void InitEquip(std::shared_ptr<EquipData> equip) {}
};

}  // namespace game
