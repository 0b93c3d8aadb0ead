#pragma once
#include "engine/Core/Object.h"
#include "game/View/UIView/View.h"

namespace engine {
class Button;
}

namespace game {
// The settings screen.
class SetUpView : public View {
 public:
  engine::Ref<engine::Button> ResetGameBtn;
  engine::Ref<engine::Button> ExitGameBtn;

  void UpdateView(Model<>& model) override;
  // Button handlers; the controller binds them on its first frame.
  void ResetGameBtnDown();
  void ExitGameBtnDown();
};

}  // namespace game
