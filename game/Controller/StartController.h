#pragma once
#include "game/Controller/Controller.h"
#include "game/View/UIView/StartView.h"

namespace game {

// Drives the start screen: binds it on its first frame, shows and hides it, and wires StartGameBtn
// to the view.
class StartController : public ScreenController<StartView> {
 protected:
  void WireButtons(const engine::Ref<StartView>& view) override;
};

}  // namespace game
