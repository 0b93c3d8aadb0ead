#pragma once

namespace engine {
class Transform;
}
namespace game {
class DrawTip;
}

namespace content {

// The lucky-wheel card: the eight-sector wheel with its prizes, turning under a fixed
// pointer on top, the spin buttons, and the box bar with its gift box. Built hidden.
game::DrawTip* BuildDrawTip(engine::Transform* tips);

}  // namespace content
