#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace content {

// Walks its object round a circle on the ground at a steady speed, facing the way it goes.
class CircleWalk : public engine::Component {
 public:
  engine::Vector3 Centre;
  float Radius = 5;
  // Units a second along the circle.
  float Speed = 3;

  void Update() override;

 private:
  float angle_ = 0;
};

}  // namespace content
