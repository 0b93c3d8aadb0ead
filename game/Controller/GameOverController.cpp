#include "game/Controller/GameOverController.h"

#include "engine/Core/GameObject.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/GameOver/GameOverView.h"

namespace game {

void GameOverController::Start() { Bind(m_View.Get(), GameModel::Instance()); }

void GameOverController::OpenView() {
  m_View->GetGameObject()->SetActive(true);
  m_View->OpenView();
}

void GameOverController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
