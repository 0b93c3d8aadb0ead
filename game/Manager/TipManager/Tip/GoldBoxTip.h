#pragma once
#include "engine/Core/Component.h"

namespace game {

// The gold-box offer: 1000 run gold for watching a rewarded ad.
class GoldBoxTip : public engine::Component {
 public:
  void OpenTip();
  void CloseTip();

 private:
  bool IsOpen = false;
};

}  // namespace game
