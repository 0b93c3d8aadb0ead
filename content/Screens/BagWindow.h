#pragma once

namespace engine {
class Transform;
}

namespace content {

// Builds the bag window "BagWin" on the main screen: the six mount holes beside the robot,
// the ten storage holes below it, the buy, Go, check-in and wheel buttons with their red
// dots, and the three tutorial guides.
void BuildBagWindow(engine::Transform* mainView);

}  // namespace content
