#pragma once
#include "game/View/UIView/View.h"

namespace game {

// The start screen.
class StartView : public View {
 public:
  void UpdateView(Model<>& model) override;
};

}  // namespace game
