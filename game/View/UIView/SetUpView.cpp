#include "game/View/UIView/SetUpView.h"

#include "engine/UI/Button.h"

namespace game {

void SetUpView::UpdateView(Model<>&) {}

void SetUpView::ResetGameBtnDown() {}

void SetUpView::ExitGameBtnDown() {}

}  // namespace game
