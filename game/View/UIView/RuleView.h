/*
 * Declares a screen that holds the game manager and has a handler to hide it.
 */
#pragma once
#include "engine/Core/Object.h"
#include "game/View/UIView/View.h"

namespace game {

class GameManager;

// The rules screen.
class RuleView : public View {
 public:
  engine::Ref<GameManager> GM;

  void Start() override;
  void UpdateView(Model<>& model) override;
  void ReturnBtnDown();
};

}  // namespace game
