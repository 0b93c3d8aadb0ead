#pragma once
#include <memory>
#include <vector>

#include "engine/Core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EquipData;

// Base of the weapon components: the monsters in range in the order they entered (the
// first is the target, never the nearest one), kept by the weapon's range trigger, and the
// weapon's set-up from its equipment item.
class WeaponBase : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ATKTargetList;

  // Called once right after the weapon is instantiated into its mount.
  virtual void InitEquip(std::shared_ptr<EquipData> equip) {}
};

}  // namespace game
