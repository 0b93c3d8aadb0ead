#pragma once
#include "game/Controller/Controller.h"
#include "game/View/UIView/AchievView.h"

namespace game {

// Drives the achievement screen: binds it on its first frame, shows and hides it, and wires
// ReturnBtn to the view.
class AchievController : public ScreenController<AchievView> {
 protected:
  void WireButtons(const engine::Ref<AchievView>& view) override;
};

}  // namespace game
