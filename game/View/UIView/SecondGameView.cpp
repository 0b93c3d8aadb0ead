#include "game/View/UIView/SecondGameView.h"

namespace game {

void SecondGameView::UpdateView(Model<>&) {}

}  // namespace game
