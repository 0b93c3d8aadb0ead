#pragma once
#include <memory>

#include "game/View/Bullet/PlayerBullet1.h"

namespace game {

// A piercing lance: strikes each monster it passes through and ends at the SpecialValue-th
// (at the first when SpecialValue is 1 or less) or at a destructible building. Lives 2 s.
class PlayerBullet4 : public PlayerBullet1 {
 public:
  // Monsters struck so far.
  int PenetrateNum = 0;
  std::shared_ptr<EquipData> data;

  using PlayerBullet1::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle) override;

 protected:
  float LifetimeSeconds() const override { return 2.0f; }
  void HitMonster(engine::GameObject* monster) override;
};

}  // namespace game
