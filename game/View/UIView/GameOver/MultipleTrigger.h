#pragma once
#include "engine/Core/Component.h"

namespace game {

// One zone of the result screen's multiplier scale; its object carries the tag
// "UIMultiple" and a 2D area that the needle meets.
class MultipleTrigger : public engine::Component {
 public:
  float Multiple = 1;
};

}  // namespace game
