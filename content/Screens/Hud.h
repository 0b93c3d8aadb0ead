#pragma once

namespace engine {
class Transform;
}

namespace content {

// Builds the battle HUD on the main screen: the level at the top left, the run-gold and
// banked-gold counters at the top right, the joystick at the bottom left with its move
// hint, the gold-arrival effect and the bag points.
void BuildBattleHud(engine::Transform* mainView);

}  // namespace content
