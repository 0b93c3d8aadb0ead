/*
 * Runs a weapon's frame as a chain of steps that subclasses can reuse: pin, count down, pick a
 * target, turn, shoot. CanFire and FireTime carry the cooldown between frames, and ATKTargetList
 * supplies the targets, of which only the first is considered. A shot goes through Launch, which
 * creates the projectile, and then straight to the InitAt form that suits it.
 */
#include "game/View/Equip/Weapon/TurretWeapon.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

void TurretWeapon::Awake() {
  Transform* self = GetTransform();
  FirePoint = self->Find("Model/FirePoint");
  Model = self->Find("Model");
  // The audio child is optional; Launch checks for it before playing.
  if (Transform* audio = self->Find("FireAudio")) FireAudio = audio->GetGameObject()->GetComponent<AudioSource>();
  ATKTargetList.clear();
}

void TurretWeapon::InitEquip(std::shared_ptr<EquipData> equip) {
  data = std::move(equip);
  // A newly equipped weapon therefore waits the rest time first, not its own AttackTime.
  ResetAt();
}

void TurretWeapon::ResetAt() {
  if (Model) Model->SetLocalRotation(Quaternion::Identity());
  FireTime = kRestSeconds;
  CanFire = false;
}

void TurretWeapon::Update() {
  if (!PinnedInPlay()) return;
  // Counts before the target test, so the weapon also reloads while it has nothing to shoot at.
  CountDown();
  GameObject* target = FirstLiveTarget(HoldsFireWhileRobotDead());
  if (!target) return;
  TurnToward(target);
  // Being ready is the only condition: the shot does not wait for the model to finish turning and
  // leaves along the muzzle's current forward.
  if (!CanFire) return;
  CanFire = false;
  Shoot(target);
}

void TurretWeapon::FireAt() {
  GameObject* shot = Launch();
  auto* bullet = shot ? shot->GetComponent<BulletBase>() : nullptr;
  // FirePoint is not null here, because Launch returns null without one and bullet is then null
  // too.
  if (bullet && data && data->config) bullet->InitAt(data, data->config->FireSpeed, FirePoint->Forward());
}

void TurretWeapon::LaunchAt(GameObject* target) {
  GameObject* shot = Launch();
  auto* bullet = shot ? shot->GetComponent<BulletBase>() : nullptr;
  if (bullet && data && data->config) bullet->InitAt(data, data->config->FireSpeed, FirePoint->Forward(), target);
}

bool TurretWeapon::PinnedInPlay() {
  Transform* self = GetTransform();
  self->SetLocalPosition(Vector3::Zero());
  self->SetLocalRotation(Quaternion::Identity());
  if (InPlay()) return true;
  // Repeated in each frame outside play, so the rest time starts in full when play begins.
  ResetAt();
  return false;
}

// A ready weapon stays ready, with its next cooldown already loaded but not running, until a shot
// clears CanFire. From 2 s with frames of 0.5 s, four calls bring FireTime to 0 and the fifth
// makes the weapon ready.
void TurretWeapon::CountDown() {
  if (CanFire) return;
  if (FireTime > 0) {
    FireTime -= Time::DeltaTime();
    return;
  }
  FireTime = data ? data->AttackTime : 0;
  CanFire = true;
}

GameObject* TurretWeapon::FirstLiveTarget(bool testRobot) {
  if (ATKTargetList.empty() || (testRobot && RobotDead())) return nullptr;
  if (GameObject* first = ATKTargetList.front().Get()) return first;
  // Drops one entry per call, so two destroyed monsters at the front cost two frames before a live
  // one is returned.
  ATKTargetList.erase(ATKTargetList.begin());
  return nullptr;
}

void TurretWeapon::TurnToward(GameObject* target) {
  if (!Model) return;
  const Vector3 from = Model->Position();
  const Vector3 at = target->GetTransform()->Position();
  // The height comes from the weapon's own node, not from the target, so tall or low monsters do
  // not tilt the model.
  const Vector3 aim{at.x - from.x, GetTransform()->Position().y - from.y, at.z - from.z};
  const Quaternion look = Quaternion::LookRotation(aim, Vector3::Up());
  // The step is capped by the frame time: a frame of 0.02 s turns the model by at most 4 degrees.
  Model->SetRotation(Quaternion::RotateTowards(Model->Rotation(), look, kTurnDegreesPerSecond * Time::DeltaTime()));
}

GameObject* TurretWeapon::Launch() {
  // Plays even when there is no template or muzzle and nothing is launched.
  if (FireAudio) FireAudio->Play();
  if (!Bullet || !FirePoint) return nullptr;
  GameObject* shot = Instantiate(*Bullet, FirePoint->Position(), GetTransform()->Rotation());
  shot->SetActive(true);
  if (GameManager* manager = GameManager::Instance.Get(); manager && manager->MainScenes)
    shot->GetTransform()->SetParent(manager->MainScenes->GetTransform(), true);
  return shot;
}

GameObject* TurretWeapon::SpawnEffect(Transform* parent, Quaternion rotation) {
  if (!Bullet || !FirePoint) return nullptr;
  GameObject* effect = Instantiate(*Bullet, FirePoint->Position(), GetTransform()->Rotation());
  effect->SetActive(true);
  effect->GetTransform()->SetParent(parent, true);
  // World position and rotation are set after parenting, so the parent's own pose does not shift
  // the effect.
  effect->GetTransform()->SetPosition(FirePoint->Position());
  effect->GetTransform()->SetRotation(rotation);
  // Without a particle system on the effect or its first child the delay is 0.
  Destroy(effect, BulletBase::EffectDuration(effect));
  return effect;
}

game::Player* TurretWeapon::Robot() {
  GameManager* manager = GameManager::Instance.Get();
  return manager && manager->MainScenes ? manager->MainScenes->Player() : nullptr;
}

// A missing robot does not count as dead, so it does not hold the weapons' fire.
bool TurretWeapon::RobotDead() {
  game::Player* robot = Robot();
  return robot && robot->IsDie;
}

bool TurretWeapon::InPlay() { return GameModel::Instance()->GameStage == GameModel::GameStageType::GamePlaying; }

}  // namespace game
