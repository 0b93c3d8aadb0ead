#pragma once
#include "game/View/UIView/View.h"

namespace game {

// The settings screen.
class SetUpView : public View {
 public:
  void UpdateView(Model<>& model) override;
};

}  // namespace game
