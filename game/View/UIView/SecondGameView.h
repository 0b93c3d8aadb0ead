/*
 * Declares a screen that keeps one button and the game manager, both filled in at startup, and can
 * hide itself.
 */
#pragma once
#include "engine/Core/Object.h"
#include "game/View/UIView/View.h"

namespace engine {
class Button;
}

namespace game {

class GameManager;

// The second-game screen.
class SecondGameView : public View {
 public:
  engine::Ref<engine::Button> RuleBtn;
  engine::Ref<GameManager> GM;

  void Awake() override;
  void Start() override;
  void UpdateView(Model<>& model) override;
  void ReturnBtnDown();
};

}  // namespace game
