#pragma once

namespace engine {
class Transform;
}
namespace game {
class FusionRewardTip;
}

namespace content {

// The merge-reward offer card: the item's picture with its level badge, one line, the ad
// button and a close cross. Built hidden.
game::FusionRewardTip* BuildFusionRewardTip(engine::Transform* tips);

}  // namespace content
