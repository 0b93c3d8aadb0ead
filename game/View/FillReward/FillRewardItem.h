#pragma once
#include "engine/Core/Component.h"

namespace game {

// A gold or energy pickup lying on the stage.
class FillRewardItem : public engine::Component {
 public:
  int RewardNum = 0;

  void InitAt(int rewardNum);
};

}  // namespace game
