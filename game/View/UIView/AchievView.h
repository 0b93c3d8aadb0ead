#pragma once
#include "game/View/UIView/View.h"

namespace game {

class GameModel;

// The achievement screen; like the main screen it may be the first to reach the game model.
class AchievView : public View {
 public:
  GameModel* gameModel = nullptr;
  void Awake() override;
  void UpdateView(Model<>& model) override;
};

}  // namespace game
