/*
 * Routes clicks on the start button to the start screen's view.
 */
#include "game/Controller/StartController.h"

namespace game {

void StartController::WireButtons(const engine::Ref<StartView>& view) {
  OnClick(view, view->StartGameBtn, &StartView::StartGameBtnDown);
}

}  // namespace game
