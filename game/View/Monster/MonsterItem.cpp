/*
 * Runs one monster from set-up to death. Awake finds its parts and InitAt gives it its data;
 * Update then works only while the stage is in play, showing the health bar and letting Behave
 * chase the robot or attack it in range. Damage arrives through Attacked, which either flashes and
 * pushes the monster or calls Die for the rewards, the blast and the removal.
 */
#include "game/View/Monster/MonsterItem.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Quaternion.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Image.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/Player/Player.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

namespace {

MainGameScenes* World() {
  GameManager* gm = GameManager::Instance.Get();
  return gm ? gm->MainScenes.Get() : nullptr;
}

// Null without a manager, battle scene or robot, so callers test the result before use.
Player* Robot() {
  MainGameScenes* world = World();
  return world ? world->Player() : nullptr;
}

}  // namespace

void MonsterItem::Awake() {
  Transform* self = GetTransform();
  if (Transform* info = self->Find("InfoUI")) InfoUI = info->GetGameObject();
  if (Transform* hp = self->Find("InfoUI/HP")) HPImage = hp->GetGameObject()->GetComponent<Image>();
  Model = self->Find("Model");
  FirePoint = self->Find("Model/FirePoint");
  NavAI = GetComponent<NavMeshAgent>();
  Rig = GetComponent<Rigidbody>();
}

void MonsterItem::InitAt(std::shared_ptr<MonsterData> monsterData, int comeID) {
  data = std::move(monsterData);
  ComeID = comeID;
  IsDie = false;
  IsCanFire = false;
  IsFlash = false;
  if (!data || !data->config) return;
  if (NavAI) {
    // The ID doubles as avoidance priority, so monsters with different IDs do not meet as equals.
    NavAI->SetAvoidancePriority(comeID);
    NavAI->SetSpeed(data->config->MoveSpeed);
  }
  // The cooldown starts full, so a new monster cannot strike at once even if it appears beside the
  // robot.
  fireTime = data->config->AttackTime;
}

void MonsterItem::Update() {
  if (GameModel::Instance()->GameStage != GameModel::GameStageType::GamePlaying) return;
  const float dt = Time::DeltaTime();
  if (InfoUI) {
    // Attacked refills InfoUITime, so the bar shows only for a while after a hit. With HP 30 of
    // 120 it is a quarter full.
    if (InfoUITime > 0) {
      InfoUITime -= dt;
      const bool alive = data && data->HP > 0;
      InfoUI->SetActive(alive);
      if (alive && HPImage) HPImage->SetFillAmount(data->HP / data->MaxHp);
    } else {
      InfoUI->SetActive(false);
    }
  }
  Behave(dt);
}

void MonsterItem::Behave(float dt) {
  // The bar stays level with the camera's tilt whichever way the monster turns.
  if (InfoUI) InfoUI->GetTransform()->SetRotation(Quaternion::Euler(60, 0, 0));
  // Without its table row a monster stands still.
  if (IsDie || !data || !data->config) return;

  // The cooldown also runs while the monster walks, so it can arrive ready. fireTime is refilled
  // on becoming ready but stands still until the attack clears IsCanFire, so the next wait is
  // counted from the attack.
  if (!IsCanFire) {
    if (fireTime > 0) {
      fireTime -= dt;
    } else {
      IsCanFire = true;
      fireTime = data->config->AttackTime;
    }
  }

  Player* robot = Robot();
  if (!robot) return;
  const Vector3 target = robot->GetTransform()->Position();
  const float d = Vector3::Distance(GetTransform()->Position(), target);
  const int type = data->config->Type;

  if (d > kLeaveDistance && type == 1) {
    // Left far behind: it simply goes, without reward, score or effect.
    Destroy(GetGameObject());
    return;
  }
  if (d > data->config->AttackRange) {
    if (NavAI) {
      const float speed = data->config->MoveSpeed;
      // Only type 2 hurries: far from the robot a MoveSpeed of 3 becomes 6. The speed is set again
      // in each walking frame, so it falls back once the distance has shrunk.
      NavAI->SetSpeed(d > kHurryDistance && type == 2 ? 2 * speed : speed);
      NavAI->SetIsStopped(false);
      NavAI->SetDestination(target);
    }
    if (Model) Model->LookAt(target);
    return;
  }
  // In range the agent stops even when the attack is not ready, so the monster waits out its
  // cooldown standing.
  if (NavAI) NavAI->SetIsStopped(true);
  if (IsCanFire) {
    IsCanFire = false;
    if (IsUseGun)
      FireAt();
    else
      AttackAt();
  }
}

Transform* MonsterItem::EffectList() const {
  MainGameScenes* world = World();
  ScenesManager* stage = world ? world->NowScenesManager.Get() : nullptr;
  return stage ? stage->VFXList() : nullptr;
}

void MonsterItem::FireAt() {
  if (AttackAudio) AttackAudio->Play();
  if (!Bullet || !FirePoint) return;
  GameObject* shot = Instantiate(*Bullet, FirePoint->Position(), GetTransform()->Rotation());
  shot->SetActive(true);
  // Keeps the world pose while the shot moves under the stage's effect list; it neither follows
  // the monster nor goes with it.
  shot->GetTransform()->SetParent(EffectList(), true);
  if (auto* projectile = shot->GetComponent<BulletBase>(); projectile && data && data->config)
    projectile->InitAt(data->config->Hurt, data->config->FireSpeed, FirePoint->Forward());
}

void MonsterItem::AttackAt() {
  if (AttackAudio) AttackAudio->Play();
  if (Bullet && FirePoint) {
    // The strike effect shows only when its template is active: it is not activated here.
    GameObject* strike =
        Instantiate(*Bullet, FirePoint->Position(), Quaternion::Euler(0, 180, 0) * FirePoint->Rotation());
    strike->GetTransform()->SetParent(EffectList(), true);
  }
  // The strike lands whatever becomes of the distance or the effect.
  if (Player* robot = Robot(); robot && data && data->config) robot->Attacked(data->config->Hurt);
}

// BombPoint is used as a push direction, not a place: the weapons pass their muzzle's forward.
void MonsterItem::Attacked(int num, Vector3 BombPoint) {
  if (!data) return;
  data->HP -= static_cast<float>(num);
  InfoUITime = kInfoUISeconds;
  if (data->HP <= 0) {
    // A dead monster stays until the end of the frame, so several hits can find HP at or below
    // zero; only the first may pay the rewards.
    if (!IsDie) Die();
    return;
  }
  Flash();
  ApplyKnockback(BombPoint);
}

void MonsterItem::Die() {
  IsDie = true;
  // Marked first: whatever the rewards below set off, the monster goes at the end of the
  // frame.
  Destroy(GetGameObject());
  // The position is read once, so the pickups and the blast all start where the monster died.
  const Vector3 at = GetTransform()->Position();
  if (!data->config) return;
  const auto& row = *data->config;
  if (row.RewardDestroyNum > 0) GameModel::Instance()->AddDestroyNum(row.RewardDestroyNum);
  if (GameManager* gm = GameManager::Instance.Get()) {
    // The first argument is the pickup type, as in FillRewardItem: 1 for gold, 2 for energy.
    if (row.RewardGold > 0) gm->AddFillReward(1, row.RewardGold, at);
    if (row.RewardEnergy > 0) gm->AddFillReward(2, row.RewardEnergy, at);
  }
  if (DieBombVFX) {
    GameObject* blast = Instantiate(*DieBombVFX);
    blast->GetTransform()->SetPosition(at);
    blast->GetTransform()->SetParent(EffectList(), true);
    blast->SetActive(true);
  }
  // Only the battle world's tweens stop: screens, pop-ups and the HUD finish theirs.
  if (MainGameScenes* world = World()) Tween::KillAllUnder(world->GetTransform());
}

void MonsterItem::Flash() {
  // A hit during a running flash neither restarts nor prolongs it.
  if (IsFlash || ModelRendererList.empty()) return;
  IsFlash = true;
  StartCoroutine(FlashRoutine());
}

Routine MonsterItem::FlashRoutine() {
  for (auto& renderer : ModelRendererList)
    if (renderer) renderer->GetMaterial()->SetColor("_EmissionColor", Color::White());
  co_await WaitForSeconds(kFlashSeconds);
  for (auto& renderer : ModelRendererList)
    if (renderer) renderer->GetMaterial()->SetColor("_EmissionColor", Color(0, 0, 0, 1));
  // Cleared only after the emission is black again, which lets the next hit flash.
  IsFlash = false;
}

// The body rides kinematic behind the walking agent, which alone moves the monster; for the
// push it is handed to physics, and taken back when the push ends.
void MonsterItem::ApplyKnockback(Vector3 BombPoint) {
  // The agent is halted before physics takes over, so that it does not walk against the push.
  if (NavAI) NavAI->SetIsStopped(true);
  if (Rig) {
    Rig->SetIsKinematic(false);
    // The vector's length counts: a unit forward gives exactly kKnockbackSpeedPerUnit, one twice
    // as long double that.
    Rig->SetVelocity(BombPoint * kKnockbackSpeedPerUnit);
  }
  StartCoroutine(KnockbackRoutine());
}

Routine MonsterItem::KnockbackRoutine() {
  co_await WaitForSeconds(kKnockbackSeconds);
  if (Rig) {
    // The velocity is zeroed while physics still owns the body, so nothing of the push is left
    // when it turns kinematic.
    Rig->SetVelocity(Vector3::Zero());
    Rig->SetIsKinematic(true);
  }
  if (NavAI) NavAI->SetIsStopped(false);
}

}  // namespace game
