#pragma once
#include "engine/Core/Component.h"

namespace game {

// Stretches the laser lance's beam from the muzzle to the monster it holds (the first of its
// weapon's list), so the beam ends on its target; with no live target it keeps its length.
// The beam's parts are one unit long along +z and the beam's node is scaled.
class LaserBeam : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace game
