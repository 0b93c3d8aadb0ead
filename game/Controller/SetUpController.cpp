/*
 * Routes clicks on the settings screen's reset and exit buttons to its view.
 */
#include "game/Controller/SetUpController.h"

namespace game {

void SetUpController::WireButtons(const engine::Ref<SetUpView>& view) {
  OnClick(view, view->ResetGameBtn, &SetUpView::ResetGameBtnDown);
  OnClick(view, view->ExitGameBtn, &SetUpView::ExitGameBtnDown);
}

}  // namespace game
