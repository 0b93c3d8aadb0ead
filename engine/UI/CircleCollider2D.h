#pragma once
#include "engine/UI/Collider2D.h"

namespace engine {

// A round 2D area; its world radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  float Radius = 0.5f;

  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
