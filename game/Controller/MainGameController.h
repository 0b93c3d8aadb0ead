#pragma once
#include "game/Controller/Controller.h"
#include "game/View/UIView/MainGameView.h"

namespace game {

// Drives the main screen (battle HUD and bag window): binds it on its first frame, shows and hides
// it.
class MainGameController : public ScreenController<MainGameView> {};

}  // namespace game
