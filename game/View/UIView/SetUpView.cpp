#include "game/View/UIView/SetUpView.h"

namespace game {

void SetUpView::UpdateView(Model<>&) {}

}  // namespace game
