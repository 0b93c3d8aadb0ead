#pragma once
#include <memory>

#include "engine/Core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class BagItem;
class EquipData;

// The item view of one hole: shows the owned item held there and puts on or takes off the
// robot's weapon when the hole is a mount.
class EquipItem : public engine::Component {
 public:
  engine::Ref<BagItem> ParentBag;
  // The hole container; the view is lifted into it while dragged.
  engine::Ref<engine::Transform> Bag;
  // Null for an empty hole.
  std::shared_ptr<EquipData> Data;
  engine::Ref<BagItem> TargetBag;

  void Awake() override;
  void RefreshEquip(const std::shared_ptr<EquipData>& data);
};

}  // namespace game
