#include "game/View/UIView/AchievView.h"

#include "game/Model/GameModel.h"

namespace game {

void AchievView::Awake() { gameModel = GameModel::Instance(); }

void AchievView::UpdateView(Model<>&) {}

}  // namespace game
