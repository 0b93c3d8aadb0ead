#pragma once

namespace engine {
class Transform;
}
namespace game {
class AddTimeTip;
}

namespace content {

// The add-time offer card: a clock with the countdown, the ad button, and a hint that a tap
// beside the card gives up the run. Built hidden.
game::AddTimeTip* BuildAddTimeTip(engine::Transform* tips);

}  // namespace content
