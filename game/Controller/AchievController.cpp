#include "game/Controller/AchievController.h"

#include "engine/Core/GameObject.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/AchievView.h"

namespace game {

void AchievController::Start() { Bind(m_View.Get(), GameModel::Instance()); }

void AchievController::OpenView() {
  m_View->GetGameObject()->SetActive(true);
}

void AchievController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
