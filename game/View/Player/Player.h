#pragma once
#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Vector2.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Joystick;
class MeshRenderer;
class Rigidbody;
struct Template;
class Transform;
}  // namespace engine

namespace game {

class EquipData;
class EquipPlate;

// The player's robot: walks where the joystick points, carries up to six weapons in its
// mounts, shows its energy on three bars above it and ends the run when its energy is gone
// (the result screen opens 1.5 s after its death). Its energy lives in the game model
// (EnergyHP out of EnergyHPMAX).
class Player : public engine::Component {
 public:
  // Seconds between the robot's death and the result screen.
  static constexpr float kGameOverDelaySeconds = 1.5f;
  // Milliseconds of vibration on every hit and on death.
  static constexpr int kVibrateMilliseconds = 100;

  // Set up with the robot.
  float BaseMoveSpeed = 5;
  std::shared_ptr<engine::Template> DieBombFVX;
  // The renderers that flash red when the robot is hit.
  std::vector<engine::Ref<engine::MeshRenderer>> ModelRendererList;
  engine::Ref<engine::AudioSource> HitAudio;
  // The robot's own light, shown for the night scene.
  engine::Ref<engine::GameObject> NightLight;

  // Found on creation under the robot's node.
  engine::Ref<engine::Rigidbody> Rig;
  engine::Ref<engine::Transform> VFXList;
  engine::Ref<engine::GameObject> Model;
  engine::Ref<game::EquipPlate> EquipPlate;
  // Children 0 to 5 are the mounts of holes 11 to 16.
  engine::Ref<engine::Transform> EquipHoleList;
  engine::Ref<engine::AudioSource> DieAudio;
  engine::Ref<engine::Transform> InfoUI;
  // The gain bar (eases up after a gain), the hit bar (trails a loss) and the energy itself.
  engine::Ref<engine::Image> HPBar;
  engine::Ref<engine::Image> HPBar2;
  engine::Ref<engine::Image> HPBar3;

  bool IsDie = false;
  bool IsOpenGameOverView = false;
  // Seconds since death, counted until the result screen opens.
  float OpenGameOverView = 0;
  bool IsOpenHPEff = false;
  bool IsOpenHPAddEff = false;

  void Awake() override;
  void Start() override;
  // Death delay, energy bars and standing on the ground; in every stage state.
  void Update() override;
  // Keeps the energy bars facing the camera whatever the robot's heading.
  void FixedUpdate() override;

  // Wears every owned item whose hole is a mount.
  void InitAt();
  // Alive again for a new run, run values reset, mount plates hidden.
  void ReviveAt();
  // Steers by the stick while a run is played and the robot lives: full speed toward the
  // stick's angle, however far it is pushed; a centred stick reads as straight up.
  void MoveAt(const engine::Joystick& joystick);
  void MoveAt(engine::Vector2 stick);
  // Replaces whatever hangs in the item's mount.
  void WearWeapon(const std::shared_ptr<EquipData>& equip);
  void TakeOffWeapon(int HoleID);
  void MakeWeapon(const std::shared_ptr<EquipData>& equip, engine::Transform* Hole);
  // Takes `num` energy: sound, vibration and a red flash on every hit, death at 0.
  void Attacked(int num);
  // Adds energy up to the maximum; also while dead, without reviving.
  void AddEnergyHP(int num);
  void PlayerDie();
  void SetHpBar();
  void OpenWearEquipVFX(int HoleID);
  void AddJump(float Num);
  engine::Routine DelayedLevelUpVFX();

 private:
  void UpdateBars(float dt);
  void StandOnGround(float dt);
  void Flash();
};

}  // namespace game
