#pragma once
#include "engine/Core/Component.h"

namespace engine {
class Image;
}

namespace game {

// One floating message: it shows the picture of its id, rises to the height of 20 while
// that picture fades out over 2 s, and is then removed.
class SystemTip : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 2.0f;
  static constexpr float kRiseToY = 20.0f;

  // The message for tip 1: no free storage hole.
  engine::Ref<engine::Image> NoHoleTip;
  // The message for tip 2: no ad ready.
  engine::Ref<engine::Image> AdNotReadyTip;

  // Any id other than 1 and 2 shows no picture but still rises and goes.
  void InitTip(int tipID);
};

}  // namespace game
