#pragma once
#include <memory>

#include "engine/Core/Object.h"
#include "engine/Core/Template.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "game/View/Equip/Weapon/WeaponBase.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Player;

// The skeleton every robot weapon shares: the muzzle, the turning model and the fire sound
// found on creation, the cooldown, and the per-frame steps that pin the weapon to its mount,
// hold it at rest outside play, count down, drop a destroyed first target and turn toward
// the first live one at 200 degrees per second.
//
// The turret family (Weapon1, 4, 6, 7, 9, 10, 12, 14) fires one projectile per shot: Update
// runs the steps and, when ready, fires at the first listed monster.
class TurretWeapon : public WeaponBase {
 public:
  // The projectile each shot instantiates, or the effect of the weapons that strike.
  std::shared_ptr<engine::Template> Bullet;
  engine::Ref<engine::Transform> FirePoint;
  engine::Ref<engine::Transform> Model;
  engine::Ref<engine::AudioSource> FireAudio;
  std::shared_ptr<EquipData> data;
  // Seconds left until the weapon is ready.
  float FireTime = 0;
  bool CanFire = false;

  static constexpr float kTurnDegreesPerSecond = 200.0f;
  // The cooldown after equipping and after every frame outside play.
  static constexpr float kRestSeconds = 2.0f;

  void Awake() override;
  void Update() override;
  void InitEquip(std::shared_ptr<EquipData> equip) override;
  // Barrel at rest, 2 s to the next ready.
  virtual void ResetAt();
  // One projectile along the muzzle's forward (the equipment form of the launch).
  void FireAt();

 protected:
  // Whether the robot's death stops aiming and firing.
  virtual bool HoldsFireWhileRobotDead() const { return true; }
  // The shot of a ready weapon at its first live target.
  virtual void Shoot(engine::GameObject* target) { FireAt(); }

  // Steps 1 and 2: pins the weapon on its mount; outside play resets it and says so.
  bool PinnedInPlay();
  // Step 3: counts FireTime down, refilling it from the item's cooldown when it runs out.
  void CountDown();
  // Steps 4 and 5: the first listed monster while the robot may fire (or the test is off);
  // a destroyed first entry is dropped and nothing is returned this frame.
  engine::GameObject* FirstLiveTarget(bool testRobot);
  // Step 6: turns Model toward the target, level with the weapon, by the frame's share.
  void TurnToward(engine::GameObject* target);

  // Plays the fire sound, instantiates Bullet at the muzzle under the battle-world holder
  // and returns the projectile's object.
  engine::GameObject* Launch();
  // One projectile at `target` through the targeted form of the launch.
  void LaunchAt(engine::GameObject* target);
  // The effect form of Bullet: at the muzzle, under `parent`, in `rotation`, destroyed
  // after its particle duration. Null when the weapon carries no effect.
  engine::GameObject* SpawnEffect(engine::Transform* parent, engine::Quaternion rotation);

  static game::Player* Robot();
  static bool RobotDead();
  static bool InPlay();
};

}  // namespace game
