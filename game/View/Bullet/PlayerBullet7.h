#pragma once
#include "game/View/Bullet/LobbedShell.h"

namespace game {

// A mortar strike: blasts the ground point under its target every half second, without
// flying, SpecialValue + 1 times within its 5 s life.
class PlayerBullet7 : public LobbedShell {
 public:
  int BombNum = 0;

  using LobbedShell::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle,
              engine::GameObject* MonsterObj) override;
  void FixedUpdate() override;

  static constexpr float kBlastPeriodSeconds = 0.5f;
  // The ground effect under the target stays this long, whatever its particles do.
  static constexpr float kHitEffectSeconds = 3.0f;

 private:
  void BombAt();
};

}  // namespace game
