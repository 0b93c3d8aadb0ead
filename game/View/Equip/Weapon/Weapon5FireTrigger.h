#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace engine {
class Collider;
}

namespace game {

class Weapon5;

// A second range trigger of the blast cannon: keeps its FireList by the rules of the
// weapon's range trigger.
class Weapon5FireTrigger : public engine::Component {
 public:
  engine::Ref<Weapon5> WeaponItem;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
