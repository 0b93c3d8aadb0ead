/*
 * Routes clicks on the achievement screen's return button to its view.
 */
#include "game/Controller/AchievController.h"

namespace game {

void AchievController::WireButtons(const engine::Ref<AchievView>& view) {
  OnClick(view, view->ReturnBtn, &AchievView::ReturnBtnDown);
}

}  // namespace game
