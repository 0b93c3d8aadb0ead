#pragma once

namespace engine {
class Transform;
}

namespace content {

// Builds the result screen on the view of "GameOverView": the run's gold large in the
// middle, a row of multiplier zones with the swinging needle, the ad button and the quiet
// give-up link.
void BuildResultScreen(engine::Transform* view);

}  // namespace content
