#pragma once
#include "engine/Core/Routine.h"
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The twin burst: when ready it fires a volley of SpecialValue projectiles 0.06 s apart,
// all along the direction the muzzle had when the volley began. A volley once started
// fires to its end whatever happens to the robot, the stage or the targets.
class Weapon2 : public TurretWeapon {
 public:
  // Not used by any step.
  float RapidFireTime = 0;

  static constexpr float kVolleySpacingSeconds = 0.06f;

  void Update() override;
  // One projectile along `NowFirePoint` from where the muzzle is now.
  void FireAt(engine::Vector3 NowFirePoint);
  engine::Routine RapidFire(engine::Vector3 NowFirePoint);
};

}  // namespace game
