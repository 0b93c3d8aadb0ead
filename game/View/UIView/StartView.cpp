#include "game/View/UIView/StartView.h"

namespace game {

void StartView::UpdateView(Model<>&) {}

}  // namespace game
