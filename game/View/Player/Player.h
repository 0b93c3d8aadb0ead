#pragma once
#include <memory>

#include "engine/Core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EquipData;
class EquipPlate;

// The player's robot: carries up to six weapons in its mounts. Its energy lives in the
// game model (EnergyHP out of EnergyHPMAX).
class Player : public engine::Component {
 public:
  float BaseMoveSpeed = 5;
  // The robot's own light, shown for the night scene.
  engine::Ref<engine::GameObject> NightLight;

  // Found on creation under the robot's node.
  engine::Ref<engine::Transform> VFXList;
  engine::Ref<engine::GameObject> Model;
  engine::Ref<game::EquipPlate> EquipPlate;
  // Children 0 to 5 are the mounts of holes 11 to 16.
  engine::Ref<engine::Transform> EquipHoleList;
  engine::Ref<engine::Transform> InfoUI;

  bool IsDie = false;
  bool IsOpenGameOverView = false;
  float OpenGameOverView = 0;
  bool IsOpenHPEff = false;
  bool IsOpenHPAddEff = false;

  void Awake() override;
  void Start() override;
  // Wears every owned item whose hole is a mount.
  void InitAt();
  // Alive again for a new run, run values reset, mount plates hidden.
  void ReviveAt();
  // Replaces whatever hangs in the item's mount.
  void WearWeapon(const std::shared_ptr<EquipData>& equip);
  void TakeOffWeapon(int HoleID);
  void MakeWeapon(const std::shared_ptr<EquipData>& equip, engine::Transform* Hole);
  void OpenWearEquipVFX(int HoleID);
  // The robot takes `num` damage.
  void Attacked(int num);
  // Energy up by `num`, never above the maximum.
  void AddEnergyHP(int num);
};

}  // namespace game
