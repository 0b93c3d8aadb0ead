#pragma once
#include "engine/Core/Component.h"

namespace engine {

// Marks an object (and the 2D areas on it and below it) as moving: two areas report
// contacts only when at least one of them has a body, so fixed areas side by side (the
// holes of a grid) stay silent. Bodies here are never moved by physics.
class Rigidbody2D : public Component {
 public:
  // A body that is not simulated counts as none.
  bool Simulated = true;
};

}  // namespace engine
