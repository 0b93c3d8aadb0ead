#pragma once
#include "engine/Core/Component.h"

namespace game {

// The result screen's needle: each zone it enters sets the multiplier in force and ticks.
// Leaving a zone changes nothing, so the zone entered last holds.
class PointerTrigger : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
