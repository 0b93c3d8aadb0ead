#pragma once
#include "game/View/UIView/View.h"

namespace game {

// The rules screen.
class RuleView : public View {
 public:
  void UpdateView(Model<>& model) override;
};

}  // namespace game
