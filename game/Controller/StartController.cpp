#include "game/Controller/StartController.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/StartView.h"

namespace game {

void StartController::Start() {
  Bind(m_View.Get(), GameModel::Instance());
  engine::Ref<StartView> view = m_View;
  if (view->StartGameBtn)
    view->StartGameBtn->OnClick.AddListener([view] {
      if (view) view->StartGameBtnDown();
    });
}

void StartController::OpenView() { m_View->GetGameObject()->SetActive(true); }

void StartController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
