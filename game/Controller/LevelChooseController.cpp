#include "game/Controller/LevelChooseController.h"

#include "engine/Core/GameObject.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/LevelChooseView.h"

namespace game {

void LevelChooseController::Start() { Bind(m_View.Get(), GameModel::Instance()); }

void LevelChooseController::OpenView() {
  m_View->GetGameObject()->SetActive(true);
  m_View->OpenView();
}

void LevelChooseController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
