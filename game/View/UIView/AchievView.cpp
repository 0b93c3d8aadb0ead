#include "game/View/UIView/AchievView.h"

#include "engine/UI/Button.h"
#include "game/Model/GameModel.h"

namespace game {

void AchievView::Awake() { gameModel = GameModel::Instance(); }

void AchievView::UpdateView(Model<>&) {}

void AchievView::ReturnBtnDown() {}

}  // namespace game
