#pragma once
#include "engine/Core/Component.h"

namespace engine {
class Destructible;
}

namespace game {

// A developer's try-out of destruction: the destructible body on the same object is made
// whole again on the first frame after more than 5 s of game time, and so on for as long as
// the object exists.
class BuildTest : public engine::Component {
 public:
  static constexpr float kRebuildSeconds = 5;

  engine::Ref<engine::Destructible> build;
  // Seconds of game time since the last rebuild.
  float time = 0;

  void Awake() override;
  void Update() override;
};

}  // namespace game
