#pragma once
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace game {

// The repeater: when ready it fires SpecialValue projectiles, one every 0.2 s along its
// current aim, and closes the volley 0.2 s after the last. The volley only goes on in
// frames with a live target and a living robot, and survives a pause in play: the first
// volley after it fires only the shots that were left.
class Weapon3 : public TurretWeapon {
 public:
  // Seconds since the last shot of the volley.
  float RapidFireTime = 0;
  // Shots counted in the current volley.
  int RapidFireNum = 0;

  static constexpr float kShotSpacingSeconds = 0.2f;

  void Start() override;
  void Update() override;
};

}  // namespace game
