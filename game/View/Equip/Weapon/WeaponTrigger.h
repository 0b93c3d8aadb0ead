#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class WeaponBase;

// A weapon's range trigger, a direct child of the weapon: lists each live monster that
// enters it (once per entry, so a monster entering through two colliders is listed twice)
// and unlists the first occurrence of each monster that leaves.
class WeaponTrigger : public engine::Component {
 public:
  engine::Ref<WeaponBase> WeaponItem;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // The list rules, shared with the other range triggers.
  static void Enter(std::vector<engine::Ref<engine::GameObject>>& list, engine::Collider* other);
  static void Exit(std::vector<engine::Ref<engine::GameObject>>& list, engine::Collider* other);
};

}  // namespace game
