#pragma once
#include <functional>

#include "engine/Core/Component.h"

namespace game {

// The opening and closing that every modal pop-up shares: a sound, the dimming background,
// and a scale from 0.3 past 1.2 back to 1 on opening, down to 0 on closing. Each pop-up
// calls these from its own OpenTip and CloseTip, around its own extra steps.
class TipFrame {
 public:
  static constexpr float kStartScale = 0.3f;
  static constexpr float kOvershootScale = 1.2f;
  static constexpr float kStepSeconds = 0.2f;

  // Plays the open sound, fades the background in, sets the scale to 0.3, marks the pop-up
  // open, shows it and scales it to 1.2 then 1. `onOpened` runs when the scale has settled.
  // Called on an open pop-up it replays the whole opening.
  static void Open(engine::Component& tip, bool& isOpen, std::function<void()> onOpened = nullptr);
  // Marks the pop-up closed, fades the background out and scales the pop-up to 0; it is
  // hidden when that completes.
  static void Close(engine::Component& tip, bool& isOpen);
};

}  // namespace game
