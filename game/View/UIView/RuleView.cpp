#include "game/View/UIView/RuleView.h"

namespace game {

void RuleView::UpdateView(Model<>&) {}

}  // namespace game
