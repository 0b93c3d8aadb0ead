#pragma once
#include "game/Controller/Controller.h"
#include "game/View/UIView/RuleView.h"

namespace game {

// Drives the rules screen: binds it on its first frame, shows and hides it.
class RuleController : public ScreenController<RuleView> {};

}  // namespace game
