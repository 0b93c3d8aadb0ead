#pragma once
#include "engine/UI/Collider2D.h"

namespace engine {

// A rectangular 2D area centred on Offset; it turns and scales with its object.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 Size{1, 1};

  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
