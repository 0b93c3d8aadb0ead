#pragma once
#include "engine/Core/Object.h"
#include "game/View/Bullet/BulletBase.h"

namespace engine {
class Bomb;
}

namespace game {

// A shell that only sets off its bomb where it is launched; it deals no damage. Lives 5 s.
class PlayerBullet8 : public BulletBase {
 public:
  engine::Vector3 FireAngle;

  using BulletBase::InitAt;
  void InitAt(std::shared_ptr<EquipData> data, float fireSpeed, engine::Vector3 FireAngle,
              engine::GameObject* MonsterObj) override;
  void Start() override;

  static constexpr float kLifetimeSeconds = 5.0f;

 private:
  engine::Ref<engine::Bomb> BlastBomb;
};

}  // namespace game
