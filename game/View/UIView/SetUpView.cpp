#include "game/View/UIView/SetUpView.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

void SetUpView::UpdateView(Model<>&) {}

// Nothing is reset: the button only closes the settings.
void SetUpView::ResetGameBtnDown() { GetGameObject()->SetActive(false); }

void SetUpView::ExitGameBtnDown() { engine::Application::Quit(); }

}  // namespace game
