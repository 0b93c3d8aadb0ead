#pragma once
#include "engine/Core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The loading cover. It does not follow real loading: from its start value it fills at 2
// per second of game time, then hides, except that at start-up it stays full while
// analytics is switched on and has not started yet.
class LoadTip : public engine::Component {
 public:
  engine::Ref<engine::Button> BGBtn;
  // Its fill shows the progress.
  engine::Ref<engine::Image> LoadImage;
  // Progress shown, 0 to 1 and a little beyond.
  float LoadNum = 0;
  // The cover is filling or waiting.
  bool IsOpen = false;

  void Awake() override;
  void Update() override;
  void OpenTip();
  void BGBtnDown();
};

}  // namespace game
