#include "game/Controller/SetUpController.h"

#include "engine/Core/GameObject.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/SetUpView.h"

namespace game {

void SetUpController::Start() { Bind(m_View.Get(), GameModel::Instance()); }

void SetUpController::OpenView() {
  m_View->GetGameObject()->SetActive(true);
}

void SetUpController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
