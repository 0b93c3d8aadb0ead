/*
 * Passes each opening of the level chooser on to its view.
 */
#include "game/Controller/LevelChooseController.h"

namespace game {

void LevelChooseController::Opened(LevelChooseView& view) { view.OpenView(); }

}  // namespace game
