/*
 * Shows the screen's title in the chosen language. Awake and every model update end in
 * RefreshView, which turns on one of the first four children of TitleList and turns off the rest
 * of them.
 */
#include "game/View/UIView/AchievView.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"

namespace game {

using namespace engine;

void AchievView::Awake() {
  Transform* self = GetTransform();
  if (GameObject* go = self->FindObject("ReturnBtn")) ReturnBtn = go->GetComponent<Button>();
  TitleList = self->Find("BG/TitleList");
  GM = GameManager::Instance;
  gameModel = GameModel::Instance();
  RefreshView();
}

void AchievView::Start() { GM = GameManager::Instance; }

void AchievView::UpdateView(Model<>&) { RefreshView(); }

void AchievView::RefreshView() {
  // A hidden screen hears the update event before its own creation has run.
  if (!gameModel) gameModel = GameModel::Instance();
  if (!TitleList) TitleList = GetTransform()->Find("BG/TitleList");
  const int language = gameModel->LanguageType;
  // Language 2 shows child 1 and hides 0, 2 and 3; a value outside 1 to 4 leaves the titles
  // unchanged.
  if (!TitleList || language < 1 || language > 4) return;
  for (int i = 0; i < 4 && i < TitleList->ChildCount(); ++i)
    TitleList->GetChild(i)->GetGameObject()->SetActive(i == language - 1);
}

void AchievView::ReturnBtnDown() { GetGameObject()->SetActive(false); }

}  // namespace game
