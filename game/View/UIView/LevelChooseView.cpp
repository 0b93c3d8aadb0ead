#include "game/View/UIView/LevelChooseView.h"

namespace game {

void LevelChooseView::OpenView() {}

void LevelChooseView::UpdateView(Model<>&) {}

}  // namespace game
