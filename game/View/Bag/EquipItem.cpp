/*
 * Shows the item of one hole and turns a drag into a change of the owned items. Awake takes the
 * hole and its container from the parents, so the view has to sit directly under its hole.
 * Pressing lifts the view, dragging moves it through the UI camera, and releasing runs Drop and
 * then puts the view back. Drop chooses between moving, swapping and merging from the target's
 * state and the two items; GameManager carries out the change and is then asked to save.
 */
#include "game/View/Bag/EquipItem.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Saturating.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Sprite.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/ResourceManager/ResourceManager.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/HoleState.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"
#include "game/View/UIView/MainGameView.h"
#include "game/Controller/MainGameController.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLiftScale = 1.4f;
constexpr float kLiftSeconds = 0.1f;

// Takes the source as a member pointer, so the manager and the source are both checked here and a
// missing one just means silence.
void Play(Ref<AudioSource> AudioManager::*source) {
  if (AudioManager::Instance && (AudioManager::Instance.Get()->*source))
    (AudioManager::Instance.Get()->*source)->Play();
}

Player* Robot() {
  GameManager* gm = GameManager::Instance.Get();
  return gm && gm->MainScenes ? gm->MainScenes->Player() : nullptr;
}

MainGameView* MainScreen() {
  GameManager* gm = GameManager::Instance.Get();
  return gm && gm->MainGameView() ? gm->MainGameView()->m_View.Get() : nullptr;
}

}  // namespace

void EquipItem::Awake() {
  EquipIcon = GetComponent<Image>();
  Transform* parent = GetTransform()->Parent();
  if (!parent) return;
  ParentBag = parent->GetGameObject()->GetComponent<BagItem>();
  Bag = parent->Parent();
}

void EquipItem::RefreshEquip(const std::shared_ptr<EquipData>& data) {
  Player* robot = Robot();
  if (data) {
    Data = data;
    if (LevelImage) LevelImage->Sprite = ResourceManager::Load<Sprite>("Texture/WeaponLevel/" + std::to_string(data->Level));
    if (EquipIcon) EquipIcon->Sprite = ResourceManager::Load<Sprite>("Texture/Weapon/" + data->ArtID);
    // Holes from 11 up are mounts: an item with HoleID 10 is only shown, one with 11 is also put
    // on the robot.
    if (data->HoleID > 10 && robot) {
      robot->WearWeapon(data);
      robot->OpenWearEquipVFX(data->HoleID);
      Play(&AudioManager::WearEquipAudio);
    }
  } else {
    Data = nullptr;
    // With no item to ask, the mount number comes from the hole the view belongs to.
    if (ParentBag && ParentBag->HoleID > 10 && robot) {
      robot->TakeOffWeapon(ParentBag->HoleID);
      robot->OpenWearEquipVFX(ParentBag->HoleID);
    }
  }
}

void EquipItem::OnPointerDown(PointerEventData&) {
  Tween::Scale(GetTransform(), kLiftScale, kLiftSeconds);
  if (Bag) GetTransform()->SetParent(Bag.Get(), true);
}

void EquipItem::OnDrag(PointerEventData& eventData) {
  GameManager* gm = GameManager::Instance.Get();
  Camera* cam = gm && gm->UICanvas ? gm->UICanvas->WorldCamera.Get() : nullptr;
  if (!cam) return;
  // The pointer has no depth of its own; the view's current depth keeps the converted point at the
  // view's distance from the camera.
  const float depth = cam->WorldToScreenPoint(GetTransform()->Position()).z;
  const Vector3 world = cam->ScreenToWorldPoint({eventData.Position.x, eventData.Position.y, depth});
  GetTransform()->SetPosition({world.x, world.y, 0});
}

void EquipItem::OnPointerUp(PointerEventData&) {
  Tween::Scale(GetTransform(), 1.0f, kLiftSeconds);
  // The hole it was let go over grows back: the view may be hidden by the drop, and a
  // hidden view never reports leaving the hole.
  if (BagItem* target = TargetBag.Get(); target && target->isZoomed && target->Equip) {
    Tween::Scale(target->Equip->GetTransform(), 1.0f, kLiftSeconds);
    target->isZoomed = false;
  }
  Drop();
  // Runs whatever Drop decided, so a refused or ignored drop also brings the view home.
  BackToOwnHole();
}

void EquipItem::BackToOwnHole() {
  if (!ParentBag) return;
  Transform* own = ParentBag->GetTransform();
  GetTransform()->SetPosition(own->Position());
  GetTransform()->SetParent(own, true);
}

void EquipItem::Drop() {
  BagItem* target = TargetBag.Get();
  // Released before any hole took note of the view: it simply goes back.
  if (!target || !ParentBag || !Data) return;
  GameManager* gm = GameManager::Instance.Get();
  GameModel* model = GameModel::Instance();
  // A reference of its own keeps the item alive even if Data is cleared while the holes are being
  // refreshed.
  const std::shared_ptr<EquipData> dragged = Data;
  const int* state = model->HoleDataDic.Find(target->HoleID);
  const int s = state ? *state : HoleEmpty;
  if (s == HoleEmpty) {
    gm->ChangeEquipHole(target, ParentBag.Get());
    Play(&AudioManager::EmptyEquipAudio);
    // While the bag guide is on, a move into an empty hole switches it from BagGuide2 to
    // BagGuide3.
    if (model->IsHaveBagGuide)
      if (MainGameView* screen = MainScreen()) {
        if (screen->BagGuide2) screen->BagGuide2->SetActive(false);
        if (screen->BagGuide3) screen->BagGuide3->SetActive(true);
      }
    gm->SaveGame();
    return;
  }
  // Both kinds of locked hole end here, with nothing changed or saved.
  if (s != HoleOccupied || !target->Equip) return;
  const std::shared_ptr<EquipData> into = target->Equip->Data;
  if (!into) return;
  // Merging needs the same type, the same level and an item that can be fused; a level 2 dropped
  // on a level 3 swaps places instead.
  if (dragged->EquipType != into->EquipType || dragged->Level != into->Level || !dragged->IsFusion) {
    Play(&AudioManager::ChangeEquipAudio);
    gm->SwitchEquip(ParentBag.Get(), target);
    gm->SaveGame();
    return;
  }
  // A fusible item let go over its own hole matches itself; without this check it would be merged
  // with itself.
  if (dragged == into) return;
  // A result missing from the table (a save from another table version, a row that did not
  // load) would take both items and give none: the drop is refused and nothing changes.
  if (!gm->CanAddEquip(dragged->FusionID, "Merge into hole " + std::to_string(target->HoleID))) return;
  Merge(target, dragged, into);
}

void EquipItem::Merge(BagItem* target, const std::shared_ptr<EquipData>& dragged,
                      const std::shared_ptr<EquipData>& into) {
  GameManager* gm = GameManager::Instance.Get();
  GameModel* model = GameModel::Instance();
  Play(&AudioManager::LvUpEquipAudio);
  const int result = dragged->FusionID;
  gm->SubEquip(ParentBag.Get(), into);
  gm->SubEquip(ParentBag.Get(), dragged);
  gm->AddEquip(target, result);
  // Only ever raised here, so merging lower items later does not reduce the reward tip's ID.
  if (result > model->MaxFusionID) model->MaxFusionID = result;
  target->OpenFusionVFX();
  model->FusionCount = Saturating::Add(model->FusionCount, 1);
  const float r = Random::Range(0.0f, 1.0f);
  // The chance grows with the merges since the last reward: none at 1 or 2, about 0.1 at 4, about
  // 0.5 at 8, and certain from 14.
  const float threshold = static_cast<float>(model->FusionCount) * 0.1f - 0.3f;
  if (r <= threshold) {
    model->FusionCount = 0;
    if (TipManager::Instance) TipManager::Instance->OpenFusionRewardTip(model->MaxFusionID);
  }
  // Comes last so that the new item, the highest ID and the merge count are saved together.
  gm->SaveGame();
}

}  // namespace game
