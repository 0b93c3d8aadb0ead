#pragma once
#include "game/View/UIView/View.h"

namespace game {

// The level chooser between runs.
class LevelChooseView : public View {
 public:
  // Runs each time the controller opens the screen, also when it is already shown.
  void OpenView();
  void UpdateView(Model<>& model) override;
};

}  // namespace game
