#pragma once
#include "engine/Core/Object.h"
#include "game/View/UIView/View.h"

namespace engine {
class Button;
}

namespace game {

class GameModel;

// The achievement screen; like the main screen it may be the first to reach the game model.
class AchievView : public View {
 public:
  GameModel* gameModel = nullptr;
  engine::Ref<engine::Button> ReturnBtn;

  void Awake() override;
  void UpdateView(Model<>& model) override;
  // Button handlers; the controller binds them on its first frame.
  void ReturnBtnDown();
};

}  // namespace game
