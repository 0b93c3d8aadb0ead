/*
 * Drives the robot through a run. The stick sets its velocity, hits and gains change the energy
 * kept in GameModel, and Update eases the bars toward that energy and tilts the body to the
 * ground. Attacked and AddEnergyHP don't draw: they change the model and raise a flag that
 * UpdateBars reads on a later pass. The hit that empties the energy runs PlayerDie, after which
 * Update counts down to the result screen until ReviveAt clears the state for the next run. Awake
 * has to come before any weapon is worn, because the mounts are looked up there.
 */
#include "game/View/Player/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Saturating.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Image.h"
#include "engine/UI/Joystick.h"
#include "game/GameManager.h"
#include "game/Manager/ResourceManager/ResourceManager.h"
#include "game/Model/GameModel.h"
#include "game/Vibration/VibrationManager.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Bag/EquipPlate.h"
#include "game/View/Equip/Weapon/WeaponBase.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

namespace {

// Length of one half of the flash: 0.1 s to red, then 0.1 s to white, 0.2 s in all.
constexpr float kFlashSeconds = 0.1f;
constexpr float kGroundRayLength = 2;
// The bars float tilted toward the camera that looks down on the arena.
constexpr float kInfoTiltDegrees = 60;

// Takes the mount index (0 for hole 11), not the hole number. Missing plates and indexes outside
// the list are ignored, so callers needn't check.
void ShowPlate(game::EquipPlate* plates, int mount, bool shown) {
  if (!plates || mount < 0 || mount >= static_cast<int>(plates->PlateList.size())) return;
  if (plates->PlateList[mount]) plates->PlateList[mount]->SetActive(shown);
}

bool Playing() { return GameModel::Instance()->GameStage == GameModel::GameStageType::GamePlaying; }

}  // namespace

// The paths must match the node names in the robot's template. The bars, VFXList and DieAudio are
// tested before use, but EquipHoleList is used unchecked when weapons are put on or taken off.
void Player::Awake() {
  Transform* self = GetTransform();
  Rig = GetComponent<Rigidbody>();
  VFXList = self->Find("VFXList");
  Model = self->FindObject("Model");
  EquipPlate = self->FindComponent<game::EquipPlate>("EquipPlate");
  EquipHoleList = self->Find("Model/alien robot/Armature/EquipHoleList");
  DieAudio = self->FindComponent<AudioSource>("DieAudio");
  InfoUI = self->Find("Model/alien robot/Armature/InfoUI");
  HPBar = self->FindComponent<Image>("Model/alien robot/Armature/InfoUI/HP");
  HPBar2 = self->FindComponent<Image>("Model/alien robot/Armature/InfoUI/HP2");
  HPBar3 = self->FindComponent<Image>("Model/alien robot/Armature/InfoUI/HP3");
}

void Player::Start() {
  IsOpenGameOverView = false;
  IsOpenHPEff = false;
}

void Player::Update() {
  const float dt = Time::DeltaTime();
  if (IsDie && !IsOpenGameOverView) {
    // The flag set below stays up until ReviveAt or Start lowers it, so one death opens the result
    // screen once.
    OpenGameOverView += dt;
    if (OpenGameOverView >= kGameOverDelaySeconds) {
      OpenGameOverView = 0;
      IsOpenGameOverView = true;
      if (GameManager::Instance) GameManager::Instance->OpenGameOverView();
    }
  }
  UpdateBars(dt);
  StandOnGround(dt);
}

void Player::UpdateBars(float dt) {
  GameModel* model = GameModel::Instance();
  // The cast avoids integer division, which would give 0 for any energy below the maximum. A
  // maximum of 0 shows empty bars instead of dividing by zero.
  const float f = model->EnergyHPMAX > 0 ? static_cast<float>(model->EnergyHP) / model->EnergyHPMAX : 0;
  if (HPBar3) HPBar3->SetFillAmount(f);
  if (IsOpenHPEff && HPBar2) {
    float fill = HPBar2->FillAmount();
    // Covers a share of the remaining gap each frame. After a drop from 0.8 to 0.6 with dt 0.02
    // the share is 0.04, so the bar goes to 0.792. The cap at 1 keeps a long frame from
    // overshooting.
    fill += (f - fill) * std::min(2 * dt, 1.0f);
    // Easing by shares never quite arrives, so the last 0.01 is jumped and the easing ends.
    if (std::abs(fill - f) < 0.01f) {
      fill = f;
      IsOpenHPEff = false;
    }
    HPBar2->SetFillAmount(fill);
  }
  if (HPBar) {
    if (IsOpenHPAddEff) {
      float fill = HPBar->FillAmount();
      fill += (f - fill) * std::min(4 * dt, 1.0f);
      // One-sided on purpose: after a gain the bar stays in easing mode until a loss puts
      // the energy more than 0.05 below it, so small losses are eased down too.
      if (fill - f > 0.05f) {
        fill = f;
        IsOpenHPAddEff = false;
      }
      HPBar->SetFillAmount(fill);
    } else {
      HPBar->SetFillAmount(f);
    }
  }
}

void Player::StandOnGround(float dt) {
  Transform* self = GetTransform();
  RaycastHit hit;
  // With no ground within 2 units below, the robot keeps the rotation it has.
  if (!Physics::Raycast(self->Position(), Vector3::Down(), hit, kGroundRayLength, Layers::GetMask({"Ground"})))
    return;
  // The double cross product below is the heading minus its part along the normal. On level
  // ground, n (0,1,0) and d (0,0,1) give (0,0,1) again; on a slope the heading tips with the
  // surface.
  const Vector3 n = hit.Normal;
  const Vector3 d = self->Forward();
  // The heading laid into the ground plane, with the ground's normal as up.
  const Vector3 along = Vector3::Cross(n, Vector3::Cross(d, n)).Normalized();
  const Quaternion target = Quaternion::LookRotation(along, n);
  self->SetRotation(Quaternion::Slerp(self->Rotation(), target, std::min(10 * dt, 1.0f)));
}

void Player::FixedUpdate() {
  if (InfoUI) InfoUI->SetRotation(Quaternion::Euler(kInfoTiltDegrees, 0, 0));
}

void Player::InitAt() {
  // Wearing may not change the owned list, but iterate a copy so it never matters.
  EquipList owned = GameModel::Instance()->EquipDataList;
  // Holes up to 10 are not mounts and would give WearWeapon a negative child index.
  for (const auto& item : owned)
    if (item->HoleID > 10) WearWeapon(item);
}

// Both flags go down together: with IsOpenGameOverView left up, the next death would never open
// the result screen.
void Player::ReviveAt() {
  IsDie = false;
  IsOpenGameOverView = false;
  GameModel::Instance()->ResetGame();
  if (EquipPlate) EquipPlate->GetGameObject()->SetActive(false);
}

void Player::MoveAt(const Joystick& joystick) { MoveAt(Vector2{joystick.Horizontal(), joystick.Vertical()}); }

// The angle runs from +z toward +x, hence sine on x and cosine on z: at speed 5, 0 degrees gives
// (0,0,5) and 90 degrees gives (5,0,0).
void Player::MoveAt(Vector2 stick) {
  if (!Playing() || IsDie || !Rig) return;
  // A centred stick reads as straight up: a touched stick always walks.
  const float rad = Joystick::AngleOf(stick) * Mathf::Deg2Rad;
  // The whole velocity is replaced, the vertical part included.
  Rig->SetVelocity(Vector3{std::sin(rad), 0, std::cos(rad)} * BaseMoveSpeed);
}

// Expects a hole from 11 to 16: hole 13 becomes child 2 of EquipHoleList. The old weapon's objects
// are destroyed before the new one is made, since afterwards the loop would take the new one as
// well.
void Player::WearWeapon(const std::shared_ptr<EquipData>& equip) {
  const int mount = equip->HoleID - 11;
  Transform* hole = EquipHoleList->GetChild(mount);
  for (Transform* hanging : hole->Children()) Destroy(hanging->GetGameObject());
  if (GameManager::Instance)
    if (BagItem* bag = GameManager::Instance->GetBagItem(equip->HoleID); bag && bag->BagBG2)
      bag->BagBG2->SetActive(true);
  MakeWeapon(equip, hole);
  ShowPlate(EquipPlate.Get(), mount, true);
}

void Player::TakeOffWeapon(int HoleID) {
  const int mount = HoleID - 11;
  Transform* hole = EquipHoleList->GetChild(mount);
  // An empty mount returns early, leaving its plate as it was.
  if (hole->ChildCount() == 0) return;
  for (Transform* hanging : hole->Children()) Destroy(hanging->GetGameObject());
  ShowPlate(EquipPlate.Get(), mount, false);
}

void Player::MakeWeapon(const std::shared_ptr<EquipData>& equip, Transform* Hole) {
  // A missing template is logged by the resource cache; the mount then stays empty.
  auto weapon = ResourceManager::Load<Template>("Prefab/Equip/Weapon/" + equip->ArtID);
  if (!weapon) return;
  GameObject* clone = Instantiate(*weapon);
  clone->GetTransform()->SetParent(Hole, true);
  clone->SetActive(true);
  // InitEquip comes last, once the clone hangs in its mount and is active.
  if (auto* base = clone->GetComponent<WeaponBase>()) base->InitEquip(equip);
}

void Player::Attacked(int num) {
  GameModel* model = GameModel::Instance();
  if (HitAudio) HitAudio->Play();
  // Saturating arithmetic stops at the integer limit, so a huge hit can't wrap round into a gain.
  model->EnergyHP = Saturating::Sub(model->EnergyHP, num);
  IsOpenHPEff = true;
  VibrationManager::Vibrate(kVibrateMilliseconds);
  Flash();
  // Further hits in the same frame still sound and flash, but IsDie keeps them from running the
  // death again.
  if (model->EnergyHP <= 0 && !IsDie) {
    model->EnergyHP = 0;
    PlayerDie();
  }
}

void Player::Flash() {
  // Only the battle world's tweens are cleared: a pop-up, a screen or a HUD item animating
  // at this moment would otherwise stop half-way and never finish.
  Transform* world = GameManager::Instance && GameManager::Instance->MainScenes
                         ? GameManager::Instance->MainScenes->GetTransform()
                         : GetTransform();
  // Ends a flash still in progress too, so that its pending step to white doesn't fight the new
  // red.
  Tween::KillAllUnder(world);
  for (const Ref<MeshRenderer>& r : ModelRendererList) {
    MeshRenderer* renderer = r.Get();
    if (!renderer) continue;
    // The callback runs later, when the renderer may be gone; it therefore keeps the Ref and asks
    // it again instead of holding the raw pointer.
    Ref<MeshRenderer> kept = r;
    Tween::Color(renderer, Color{1, 0, 0, 1}, kFlashSeconds).OnComplete([kept] {
      if (MeshRenderer* back = kept.Get()) Tween::Color(back, Color{1, 1, 1, 1}, kFlashSeconds);
    });
  }
}

void Player::AddEnergyHP(int num) {
  GameModel* model = GameModel::Instance();
  model->EnergyHP = Saturating::Add(model->EnergyHP, num);
  // Energy 95 of 100 plus 10 ends at 100.
  if (model->EnergyHP > model->EnergyHPMAX) model->EnergyHP = model->EnergyHPMAX;
  IsOpenHPAddEff = true;
}

void Player::PlayerDie() {
  // Starts the countdown in Update and makes MoveAt ignore the stick.
  IsDie = true;
  if (DieAudio) DieAudio->Play();
  if (DieBombFVX) {
    GameObject* blast = Instantiate(*DieBombFVX);
    blast->GetTransform()->SetPosition(GetTransform()->Position());
    if (VFXList) blast->GetTransform()->SetParent(VFXList.Get(), true);
    blast->SetActive(true);
  }
  VibrationManager::Vibrate(kVibrateMilliseconds);
  if (GameManager::Instance)
    GameManager::Instance->AddFireBasePoint("match_completed", "level_name",
                                            "map" + std::to_string(GameModel::Instance()->DiffLevel));
}

// Lets the hit bar ease to the current energy when the model was changed without going through
// Attacked.
void Player::SetHpBar() { IsOpenHPEff = true; }

void Player::OpenWearEquipVFX(int) {}

void Player::AddJump(float) {}

Routine Player::DelayedLevelUpVFX() { co_await WaitForSeconds(1); }

}  // namespace game
