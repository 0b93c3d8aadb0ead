#pragma once
#include "game/View/UIView/View.h"

namespace game {

// The second-game screen.
class SecondGameView : public View {
 public:
  void UpdateView(Model<>& model) override;
};

}  // namespace game
