#include "game/Controller/AchievController.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/AchievView.h"

namespace game {

void AchievController::Start() {
  Bind(m_View.Get(), GameModel::Instance());
  engine::Ref<AchievView> view = m_View;
  if (view->ReturnBtn)
    view->ReturnBtn->OnClick.AddListener([view] {
      if (view) view->ReturnBtnDown();
    });
}

void AchievController::OpenView() { m_View->GetGameObject()->SetActive(true); }

void AchievController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
