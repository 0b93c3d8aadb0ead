#pragma once
#include "game/View/Bullet/LobbedShell.h"

namespace game {

// A napalm shell: lobbed to the ground point under its target in 0.5 s, spinning; once
// landed it burns the monsters around it SpecialValue times, every half second, and then
// destroys itself. Lives at most 5 s.
class PlayerBullet9 : public LobbedShell {
 public:
  bool IsBomb = false;
  float BurnTime = 0;
  int BurnNum = 0;

  using LobbedShell::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle,
              engine::GameObject* MonsterObj) override;
  void FixedUpdate() override;

  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kLandingSeconds = 0.5f;
  static constexpr float kBurnPeriodSeconds = 0.5f;

 private:
  void Land();
  void BurnMonster();
};

}  // namespace game
