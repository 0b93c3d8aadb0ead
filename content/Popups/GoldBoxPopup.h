#pragma once

namespace engine {
class Transform;
}
namespace game {
class GoldBoxTip;
}

namespace content {

// The gold-box offer card: a gift box with its 1000 gold, the ad button and a close cross;
// a tap beside the card closes it too. Built hidden.
game::GoldBoxTip* BuildGoldBoxTip(engine::Transform* tips);

}  // namespace content
