/*
 * Takes a shell through flight, landing and burning, all paced by FixedUpdate. The tween started
 * in InitAt moves the shell, while BombTime separately decides when it counts as landed. IsBomb
 * then switches the method from the flight timer to the burn timer.
 */
#include "game/View/Bullet/PlayerBullet9.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "game/Model/ItemData/EquipData/EquipData.h"

namespace game {

using namespace engine;

void PlayerBullet9::InitAt(std::shared_ptr<EquipData> equip, float fireSpeed, Vector3 fireAngle,
                           GameObject* MonsterObj) {
  Aim(std::move(equip), fireSpeed, fireAngle, MonsterObj);
  Lob(GetTransform(), EndPoint, kFlightSeconds);
}

void PlayerBullet9::FixedUpdate() {
  const float dt = Time::FixedDeltaTime();
  if (!IsBomb) {
    Spin(dt);
    BombTime += dt;
    if (BombTime < kLandingSeconds) return;
    // The step goes on after landing: its time already counts toward the first burn, and with
    // SpecialValue 0 it destroys the shell.
    Land();
  }
  const int burns = data && data->config ? data->config->SpecialValue : 0;
  if (BurnNum < burns) {
    BurnTime += dt;
    // With SpecialValue 2, burns come a little over 0.5 s and 1 s after landing, and the next
    // physics step destroys the shell.
    if (BurnTime > kBurnPeriodSeconds) {
      BurnMonster();
      BurnTime = 0;
      BurnNum += 1;
    }
  } else if (!GetGameObject()->IsDestroyPending()) {
    Destroy(GetGameObject());
  }
}

void PlayerBullet9::Land() {
  IsBomb = true;
  Transform* t = GetTransform();
  SpawnEffect(flash, OnGround(t->Position()), Quaternion::LookRotation(t->Forward()));
  // Hides only the model; the shell itself must stay active to keep burning.
  if (Model) Model->SetActive(false);
}

void PlayerBullet9::BurnMonster() {
  Transform* t = GetTransform();
  const Vector3 p = t->Position();
  Strike(p);
  SpawnEffect(hit, OnGround(p), HalfTurned(t->Rotation()));
}

}  // namespace game
