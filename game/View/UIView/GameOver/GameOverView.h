#pragma once
#include "game/View/UIView/View.h"

namespace game {

// The result screen shown when a run has ended.
class GameOverView : public View {
 public:
  // Runs each time the controller opens the screen, also when it is already shown.
  void OpenView();
  void UpdateView(Model<>& model) override;
};

}  // namespace game
