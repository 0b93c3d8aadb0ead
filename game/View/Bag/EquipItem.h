#pragma once
#include <memory>

#include "engine/Core/Component.h"
#include "engine/UI/EventHandlers.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

class BagItem;
class EquipData;

// The item view of one hole: shows the owned item held there, puts on or takes off the
// robot's weapon when the hole is a mount, and is dragged to move, swap or merge items.
//
// A drag lifts the view into the hole container so it is drawn above the holes and
// follows the pointer; the holes it enters mark it with their hole (TargetBag). On release
// the item goes to the last hole entered: moved into an empty one, swapped with or merged
// into the item of an occupied one, refused by a locked one. The view itself always goes
// back to its own hole; what moves between holes is the item.
class EquipItem : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
 public:
  engine::Ref<BagItem> ParentBag;
  // The hole container; the view is lifted into it while dragged.
  engine::Ref<engine::Transform> Bag;
  // Null for an empty hole.
  std::shared_ptr<EquipData> Data;
  // The last hole whose area the view entered.
  engine::Ref<BagItem> TargetBag;
  engine::Ref<engine::Image> EquipIcon;
  engine::Ref<engine::Image> LevelImage;

  void Awake() override;
  void RefreshEquip(const std::shared_ptr<EquipData>& data);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  void Drop();
  void Merge(BagItem* target, const std::shared_ptr<EquipData>& dragged, const std::shared_ptr<EquipData>& into);
  void BackToOwnHole();
};

}  // namespace game
