#include "game/Controller/SetUpController.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/SetUpView.h"

namespace game {

void SetUpController::Start() {
  Bind(m_View.Get(), GameModel::Instance());
  engine::Ref<SetUpView> view = m_View;
  if (view->ResetGameBtn)
    view->ResetGameBtn->OnClick.AddListener([view] {
      if (view) view->ResetGameBtnDown();
    });
  if (view->ExitGameBtn)
    view->ExitGameBtn->OnClick.AddListener([view] {
      if (view) view->ExitGameBtnDown();
    });
}

void SetUpController::OpenView() { m_View->GetGameObject()->SetActive(true); }

void SetUpController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
