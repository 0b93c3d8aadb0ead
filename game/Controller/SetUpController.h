#pragma once
#include "game/Controller/Controller.h"
#include "game/View/UIView/SetUpView.h"

namespace game {

// Drives the settings screen: binds it on its first frame, shows and hides it, and wires
// ResetGameBtn and ExitGameBtn to the view.
class SetUpController : public ScreenController<SetUpView> {
 protected:
  void WireButtons(const engine::Ref<SetUpView>& view) override;
};

}  // namespace game
