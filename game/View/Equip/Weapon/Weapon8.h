#pragma once
#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"
#include "game/View/Equip/Weapon/TurretWeapon.h"

namespace engine {
class Bomb;
}

namespace game {

// The laser lance: holds its beam on the first listed monster and, 0.5 s after each ready,
// strikes whichever monster is first then with its table row's damage. The beam shows
// whenever monsters are listed, also while the robot is dead. It makes no sound.
class Weapon8 : public TurretWeapon {
 public:
  engine::Ref<engine::GameObject> Laser;
  engine::Ref<engine::Bomb> BlastBomb;

  static constexpr float kStrikeDelaySeconds = 0.5f;

  void Update() override;
  void ResetAt() override;

 private:
  engine::Routine FireAt();
  void ShowLaser(bool shown);
};

}  // namespace game
