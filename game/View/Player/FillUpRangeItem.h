#pragma once
#include "engine/Core/Component.h"

namespace game {

// The robot's pick-up range (a trigger that moves with it): collects every pickup that
// stays inside it; a pickup pays only once however long it stays.
class FillUpRangeItem : public engine::Component {
 public:
  void OnTriggerStay(engine::Collider* other) override;
};

}  // namespace game
