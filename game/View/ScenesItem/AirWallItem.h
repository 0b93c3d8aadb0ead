#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace game {

// An invisible wall of the stage: scales itself to `Size` on creation, so its collider (a
// unit box set up with the stage) takes that size.
class AirWallItem : public engine::Component {
 public:
  engine::Vector3 Size{1, 1, 1};

  void Awake() override;
};

}  // namespace game
