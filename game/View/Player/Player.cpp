#include "game/View/Player/Player.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "game/GameManager.h"
#include "game/Manager/ResourceManager/ResourceManager.h"
#include "game/Model/GameModel.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Bag/EquipPlate.h"
#include "game/View/Equip/Weapon/WeaponBase.h"

namespace game {

using namespace engine;

namespace {

GameObject* ChildObject(Transform* root, std::string_view path) {
  Transform* t = root->Find(path);
  return t ? t->GetGameObject() : nullptr;
}

void ShowPlate(game::EquipPlate* plates, int mount, bool shown) {
  if (!plates || mount < 0 || mount >= static_cast<int>(plates->PlateList.size())) return;
  if (plates->PlateList[mount]) plates->PlateList[mount]->SetActive(shown);
}

}  // namespace

void Player::Awake() {
  Transform* self = GetTransform();
  VFXList = self->Find("VFXList");
  Model = ChildObject(self, "Model");
  if (GameObject* plate = ChildObject(self, "EquipPlate")) EquipPlate = plate->GetComponent<game::EquipPlate>();
  EquipHoleList = self->Find("Model/alien robot/Armature/EquipHoleList");
  InfoUI = self->Find("Model/alien robot/Armature/InfoUI");
}

void Player::Start() {
  IsOpenGameOverView = false;
  IsOpenHPEff = false;
}

void Player::InitAt() {
  // Wearing may not change the owned list, but iterate a copy so it never matters.
  EquipList owned = GameModel::Instance()->EquipDataList;
  for (const auto& item : owned)
    if (item->HoleID > 10) WearWeapon(item);
}

void Player::ReviveAt() {
  IsDie = false;
  IsOpenGameOverView = false;
  GameModel::Instance()->ResetGame();
  if (EquipPlate) EquipPlate->GetGameObject()->SetActive(false);
}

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
  if (auto* base = clone->GetComponent<WeaponBase>()) base->InitEquip(equip);
}

void Player::OpenWearEquipVFX(int) {}

void Player::Attacked(int num) { GameModel::Instance()->EnergyHP -= num; }

void Player::AddEnergyHP(int num) {
  GameModel* model = GameModel::Instance();
  model->EnergyHP += num;
  if (model->EnergyHP > model->EnergyHPMAX) model->EnergyHP = model->EnergyHPMAX;
  IsOpenHPAddEff = true;
}

}  // namespace game
