/*
 * Passes each opening of the result screen on to its view.
 */
#include "game/Controller/GameOverController.h"

namespace game {

void GameOverController::Opened(GameOverView& view) { view.OpenView(); }

}  // namespace game
