#pragma once
#include <memory>

#include "engine/Core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EquipData;
class EquipItem;

// One equipment hole of the bag window: 1 to 10 storage, 11 to 16 the robot's mounts.
// Keeps the hole's state in the game model in step with the item it shows.
class BagItem : public engine::Component {
 public:
  // Shown while a mount holds an item.
  engine::Ref<engine::GameObject> BagBG2;
  engine::Ref<EquipItem> Equip;
  engine::Ref<engine::GameObject> EquipLock;
  int HoleID = 0;
  bool isZoomed = false;

  void Start() override;
  // Shows the hole from the saved state.
  void InitBag();
  // Puts the item into the hole, or empties it for null. Never saves.
  void RefreshBag(const std::shared_ptr<EquipData>& data);
  void UnLockHole();
  void UnEquipLockHole();
  void InitData(const std::shared_ptr<EquipData>& data);
};

}  // namespace game
