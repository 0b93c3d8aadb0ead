#pragma once
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace engine {
class Button;
class CircleCollider2D;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class EquipData;
class EquipItem;

// One equipment hole of the bag window: 1 to 10 storage, 11 to 16 the robot's mounts.
// Keeps the hole's state in the game model in step with the item it shows, and takes
// note of item views dragged over it (the last hole entered is a drag's drop target).
class BagItem : public engine::Component {
 public:
  // The hole's area, which registers dragged item views.
  engine::Ref<engine::CircleCollider2D> coll;
  // Shown while a mount holds an item.
  engine::Ref<engine::GameObject> BagBG2;
  engine::Ref<EquipItem> Equip;
  // Shown exactly while the hole is locked.
  engine::Ref<engine::Button> LockBtn;
  // Shown exactly while the hole is equip-locked.
  engine::Ref<engine::GameObject> EquipLock;
  int HoleID = 0;
  // The item view is enlarged because a dragged item is over the hole.
  bool isZoomed = false;
  // Effects played at the hole; each call shows a new copy.
  std::shared_ptr<engine::Template> VFX_Buy;
  std::shared_ptr<engine::Template> VFX_Fusion;

  void Awake() override;
  void Start() override;
  // Shows the hole from the saved state.
  void InitBag();
  // Puts the item into the hole, or empties it for null. Never saves.
  void RefreshBag(const std::shared_ptr<EquipData>& data);
  void UnLockHole();
  void UnEquipLockHole();
  void OpenBuyVFX();
  void OpenFusionVFX();
  void InitData(const std::shared_ptr<EquipData>& data);

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void PlayEffect(const std::shared_ptr<engine::Template>& effect);
  void LockBtnDown();
};

}  // namespace game
