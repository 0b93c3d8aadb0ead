#pragma once
#include "engine/Core/Component.h"

namespace game {

// The merge-reward offer: an item of equipment for watching a rewarded ad.
class FusionRewardTip : public engine::Component {
 public:
  void OpenTip(int rewardID);
  void CloseTip();

 private:
  bool IsOpen = false;
};

}  // namespace game
