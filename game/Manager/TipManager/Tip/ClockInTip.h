#pragma once
#include "engine/Core/Component.h"

namespace game {

// The seven-day check-in: a free track and an ad track, one claim per track per UTC day.
class ClockInTip : public engine::Component {
 public:
  void OpenTip();
  void CloseTip();

 private:
  bool IsOpen = false;
};

}  // namespace game
