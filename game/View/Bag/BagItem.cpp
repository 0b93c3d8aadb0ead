#include "game/View/Bag/BagItem.h"

#include "engine/Core/GameObject.h"
#include "game/Model/GameModel.h"
#include "game/Model/HoleState.h"
#include "game/View/Bag/EquipItem.h"

namespace game {

using namespace engine;

void BagItem::Start() { InitBag(); }

void BagItem::InitBag() {
  GameModel* model = GameModel::Instance();
  const int* state = model->HoleDataDic.Find(HoleID);
  const int s = state ? *state : HoleEmpty;
  if (EquipLock) EquipLock->SetActive(s == HoleEquipLocked);
  if (!Equip) return;
  if (s != HoleOccupied) {
    Equip->Data = nullptr;
    Equip->RefreshEquip(nullptr);
    Equip->GetGameObject()->SetActive(false);
    return;
  }
  Equip->GetGameObject()->SetActive(true);
  EquipList owned = model->EquipDataList;
  for (const auto& item : owned)
    if (item->HoleID == HoleID) Equip->RefreshEquip(item);
}

void BagItem::RefreshBag(const std::shared_ptr<EquipData>& data) {
  GameModel* model = GameModel::Instance();
  if (data) {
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

void BagItem::UnLockHole() { GameModel::Instance()->HoleDataDic.Set(HoleID, HoleEmpty); }

void BagItem::UnEquipLockHole() {
  GameModel::Instance()->HoleDataDic.Set(HoleID, HoleEmpty);
  if (EquipLock) EquipLock->SetActive(false);
}

void BagItem::InitData(const std::shared_ptr<EquipData>& data) { Equip->RefreshEquip(data); }

}  // namespace game
