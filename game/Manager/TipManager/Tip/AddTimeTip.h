#pragma once
#include "engine/Core/Component.h"

namespace game {

// The add-time offer: the game stands still while it counts down.
class AddTimeTip : public engine::Component {
 public:
  void OpenTip();
  void CloseTip();

 private:
  bool IsOpen = false;
};

}  // namespace game
