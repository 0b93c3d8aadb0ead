#pragma once

namespace engine {
class Transform;
}
namespace game {
class UnLockHoleTip;
}

namespace content {

// The unlock-hole offer card: an open padlock over a bag slot, one line, the ad button and
// a close cross. Built hidden.
game::UnLockHoleTip* BuildUnLockHoleTip(engine::Transform* tips);

}  // namespace content
