#include "game/View/UIView/MainGameView.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

namespace {
GameObject* Child(Transform* root, std::string_view path) {
  Transform* t = root->Find(path);
  return t ? t->GetGameObject() : nullptr;
}
}  // namespace

void MainGameView::Awake() {
  Transform* self = GetTransform();
  BagWin = Child(self, "BagWin");
  Bag = self->Find("BagWin/Bag");
  BagGuide1 = Child(self, "BagWin/BagGuide1");
  BagGuide2 = Child(self, "BagWin/BagGuide2");
  BagGuide3 = Child(self, "BagWin/BagGuide3");
  OpenBoxID = 0;
  gameModel = GameModel::Instance();
}

void MainGameView::Start() {
  GM = GameManager::Instance;
  gameModel = GameModel::Instance();
}

void MainGameView::OpenBag() {
  gameModel->GameStage = GameModel::GameStageType::GameWaiting;
  if (BagWin) BagWin->SetActive(true);
  GameManager* gm = GameManager::Instance.Get();
  if (Player* player = gm && gm->MainScenes ? gm->MainScenes->Player() : nullptr) {
    if (player->InfoUI) player->InfoUI->GetGameObject()->SetActive(false);
    if (player->NightLight) player->NightLight->SetActive(false);
  }
  if (gameModel->IsHaveBagGuide && BagGuide1) BagGuide1->SetActive(true);
}

BagItem* MainGameView::GetBagItem(int holeID) const {
  Transform* hole = Bag->GetChild(holeID - 1);
  return hole ? hole->GetGameObject()->GetComponent<BagItem>() : nullptr;
}

void MainGameView::UpdateView(Model<>&) {}

}  // namespace game
