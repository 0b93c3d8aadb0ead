#pragma once
#include "game/Controller/Controller.h"
#include "game/View/UIView/SecondGameView.h"

namespace game {

// Drives the second-game screen: binds it on its first frame, shows and hides it.
class SecondGameController : public ScreenController<SecondGameView> {};

}  // namespace game
