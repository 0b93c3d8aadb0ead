/*
 * Ties a hole's state in the model to what the bag window shows. InitBag reads that state, while
 * RefreshBag and the two unlock methods write it. The item itself is handed to Equip, whose
 * RefreshEquip also arms or disarms the robot when the hole is a mount. The trigger handlers
 * enlarge the held item and record the drop target that EquipItem reads on release.
 */
#include "game/View/Bag/BagItem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/CircleCollider2D.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/HoleState.h"
#include "game/View/Bag/EquipItem.h"

namespace game {

using namespace engine;

namespace {
constexpr float kZoomScale = 1.4f;
constexpr float kZoomSeconds = 0.1f;
}  // namespace

void BagItem::Awake() {
  BindClick(LockBtn, this, &BagItem::LockBtnDown);
}

void BagItem::Start() { InitBag(); }

void BagItem::InitBag() {
  GameModel* model = GameModel::Instance();
  const int* state = model->HoleDataDic.Find(HoleID);
  // A hole with no entry in the model counts as empty.
  const int s = state ? *state : HoleEmpty;
  if (LockBtn) LockBtn->GetGameObject()->SetActive(s == HoleLocked);
  if (EquipLock) EquipLock->SetActive(s == HoleEquipLocked);
  if (!Equip) return;
  // Empty and locked holes alike clear the view; on a mount this also takes the weapon off the
  // robot.
  if (s != HoleOccupied) {
    Equip->Data = nullptr;
    Equip->RefreshEquip(nullptr);
    Equip->GetGameObject()->SetActive(false);
    return;
  }
  Equip->GetGameObject()->SetActive(true);
  EquipList owned = model->EquipDataList;
  // The model's hole entry holds only a state, so the item is found by the HoleID it carries
  // itself.
  for (const auto& item : owned)
    if (item->HoleID == HoleID) Equip->RefreshEquip(item);
}

void BagItem::RefreshBag(const std::shared_ptr<EquipData>& data) {
  GameModel* model = GameModel::Instance();
  if (data) {
    // Must be set before RefreshEquip, which reads it to decide whether the robot wears the item:
    // 12 is worn, 3 is only stored.
    data->HoleID = HoleID;
    model->HoleDataDic.Set(HoleID, HoleOccupied);
    Equip->Data = data;
    Equip->RefreshEquip(data);
    Equip->GetGameObject()->SetActive(true);
    if (BagBG2) BagBG2->SetActive(HoleID > 10);
  } else {
    if (BagBG2) BagBG2->SetActive(false);
    model->HoleDataDic.Set(HoleID, HoleEmpty);
    Equip->Data = nullptr;
    Equip->RefreshEquip(nullptr);
    Equip->GetGameObject()->SetActive(false);
  }
}

void BagItem::UnLockHole() {
  GameModel* model = GameModel::Instance();
  model->HoleDataDic.Set(HoleID, HoleEmpty);
  if (LockBtn) LockBtn->GetGameObject()->SetActive(false);
}

void BagItem::UnEquipLockHole() {
  GameModel::Instance()->HoleDataDic.Set(HoleID, HoleEmpty);
  if (EquipLock) EquipLock->SetActive(false);
}

void BagItem::PlayEffect(const std::shared_ptr<Template>& effect) {
  if (!effect) return;
  // Each copy shows at the hole and goes with it.
  GameObject* copy = Instantiate(*effect, GetTransform()->Position(), GetTransform()->Rotation());
  copy->GetTransform()->SetParent(GetTransform(), true);
  copy->SetActive(true);
}

void BagItem::OpenBuyVFX() { PlayEffect(VFX_Buy); }

void BagItem::OpenFusionVFX() { PlayEffect(VFX_Fusion); }

void BagItem::InitData(const std::shared_ptr<EquipData>& data) { Equip->RefreshEquip(data); }

void BagItem::LockBtnDown() {
  if (TipManager::Instance) TipManager::Instance->OpenUnLockHoleTip(this);
}

void BagItem::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->GetGameObject()->CompareTag("Equip")) return;
  auto* entering = other->GetGameObject()->GetComponent<EquipItem>();
  if (!entering || !Equip) return;
  // The hole's own view carries the same Data, so dragging it back over its hole does not zoom it,
  // though the hole still becomes its target.
  if (Equip->Data != entering->Data && !isZoomed) {
    Tween::Scale(Equip->GetTransform(), kZoomScale, kZoomSeconds);
    isZoomed = true;
  }
  entering->TargetBag = this;
}

void BagItem::OnTriggerExit2D(Collider2D* other) {
  if (!other || !Equip) return;
  GameObject* leaving = other->GetGameObject();
  // Only a foreign item's exit shrinks the view. TargetBag stays as it was, so a release outside
  // the holes still goes to the last one entered.
  if (leaving == Equip->GetGameObject() || !leaving->CompareTag("Equip") || !isZoomed) return;
  Tween::Scale(Equip->GetTransform(), 1.0f, kZoomSeconds);
  isZoomed = false;
}

}  // namespace game
