#pragma once

namespace engine {
class Transform;
}
namespace game {
class ClockInTip;
}

namespace content {

// The seven-day check-in card: a free row and an ad row of seven day cells (claimed ones
// ticked, the claimable one glowing, later ones greyed with a padlock), each row with its
// claim button and countdown. Built hidden.
game::ClockInTip* BuildClockInTip(engine::Transform* tips);

}  // namespace content
