#pragma once

namespace engine {
class Transform;
}

namespace game {
class TipManager;
}

namespace content {

// Builds the pop-up layer over the screens: the dimming background, the six modal pop-ups
// (hidden), the place where system tips rise, and the loading cover on top of it all.
game::TipManager* BuildPopups(engine::Transform* canvas);

}  // namespace content
