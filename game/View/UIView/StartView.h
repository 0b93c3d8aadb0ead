#pragma once
#include "engine/Core/Object.h"
#include "game/View/UIView/View.h"

namespace engine {
class Button;
}

namespace game {
// The start screen.
class StartView : public View {
 public:
  engine::Ref<engine::Button> StartGameBtn;

  void UpdateView(Model<>& model) override;
  // Button handlers; the controller binds them on its first frame.
  void StartGameBtnDown();
  void ExitBtnDown();
};

}  // namespace game
