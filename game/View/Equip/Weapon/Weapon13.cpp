/*
 * Gives the robot energy once per cooldown without looking for a target: Update runs the countdown
 * and checks the robot, then FireAt plays the sound, adds the energy and spawns the effect.
 */
#include "game/View/Equip/Weapon/Weapon13.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/Player/Player.h"

namespace game {

using namespace engine;

void Weapon13::Update() {
  if (!PinnedInPlay()) return;
  // A frame that starts with cooldown left only counts down, even if it uses up the last of it.
  if (!CanFire && FireTime > 0) {
    CountDown();
    return;
  }
  CountDown();
  if (RobotDead()) return;
  CanFire = false;
  FireAt();
}

void Weapon13::FireAt() {
  if (FireAudio) FireAudio->Play();
  game::Player* robot = Robot();
  if (robot) robot->AddEnergyHP(data && data->config ? data->config->SpecialValue : 0);
  if (FirePoint) {
    Transform* parent = robot && robot->EquipHoleList ? robot->EquipHoleList->Parent() : nullptr;
    SpawnEffect(parent, BulletBase::HalfTurned(FirePoint->Rotation()));
  }
}

}  // namespace game
