#pragma once
#include <memory>

#include "engine/Render/Sprite.h"

namespace content {

// Pictures of the result screen and the level chooser, painted on their first use and shared.
class ScreenArt {
 public:
  // The day and the night stage as cards: the arena under the sun, or under the moon with
  // the robot's light pooling around it.
  static std::shared_ptr<engine::Sprite> DayCard();
  static std::shared_ptr<engine::Sprite> NightCard();
  // The result needle: a white arrow pointing down.
  static std::shared_ptr<engine::Sprite> Needle();
  // A white arrow pointing right (turned for left).
  static std::shared_ptr<engine::Sprite> Arrow();
  // A white film frame: the ad badge.
  static std::shared_ptr<engine::Sprite> Film();
};

}  // namespace content
