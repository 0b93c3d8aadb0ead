#include "game/View/UIView/StartView.h"

#include "engine/UI/Button.h"

namespace game {

void StartView::UpdateView(Model<>&) {}

void StartView::StartGameBtnDown() {}

}  // namespace game
