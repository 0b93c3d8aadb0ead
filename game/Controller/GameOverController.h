#pragma once
#include "game/Controller/Controller.h"
#include "game/View/UIView/GameOver/GameOverView.h"

namespace game {

// Drives the result screen: binds it on its first frame, shows and hides it; opening also runs the
// view's own OpenView.
class GameOverController : public ScreenController<GameOverView> {
 protected:
  void Opened(GameOverView& view) override;
};

}  // namespace game
