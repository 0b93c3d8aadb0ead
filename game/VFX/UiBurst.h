#pragma once
#include "engine/Core/Component.h"

namespace game {

// A one-off flash on the UI: each time its object is shown it grows from StartScale to
// EndScale while fading out, and it removes its object once it has faded.
class UiBurst : public engine::Component {
 public:
  float StartScale = 0.4f;
  float EndScale = 1.6f;
  float Seconds = 0.6f;

  void OnEnable() override;
};

}  // namespace game
