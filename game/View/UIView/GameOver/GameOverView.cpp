#include "game/View/UIView/GameOver/GameOverView.h"

namespace game {

void GameOverView::OpenView() {}

void GameOverView::UpdateView(Model<>&) {}

}  // namespace game
