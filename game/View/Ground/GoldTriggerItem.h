#pragma once
#include "engine/Core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class GoldItem;

// One trigger point of a gold ore: counts once, when a digging collider ("DigColl") first
// touches it.
class GoldTriggerItem : public engine::Component {
 public:
  // Shown when the point is touched (if the ore shows signs).
  engine::Ref<engine::GameObject> TriggerSign;
  engine::Ref<game::GoldItem> GoldItem;
  bool IsTrigger = false;

  void Awake() override { IsTrigger = false; }
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
