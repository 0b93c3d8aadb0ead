#pragma once

namespace engine {
class Transform;
}

namespace content {

// Builds the level chooser on the view of "LevelChooseView": the day or the night stage
// card with arrows between them, the night padlock, the progress bar with its "n/m" text,
// the run gold, Play and the way back to the bag.
void BuildLevelChooser(engine::Transform* view);

}  // namespace content
