#pragma once
#include "game/Controller/Controller.h"
#include "game/View/UIView/LevelChooseView.h"

namespace game {

// Drives the level chooser: binds it on its first frame, shows and hides it; opening also runs the
// view's own OpenView.
class LevelChooseController : public ScreenController<LevelChooseView> {
 protected:
  void Opened(LevelChooseView& view) override;
};

}  // namespace game
