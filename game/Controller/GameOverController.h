#pragma once
#include "engine/Core/Object.h"
#include "game/Controller/Controller.h"

namespace game {

class GameOverView;

// Drives the result screen: binds it on its first frame, shows and hides it.
class GameOverController : public Controller {
 public:
  engine::Ref<GameOverView> m_View;

  void Start() override;
  void OpenView();
  void CloseView();
};

}  // namespace game
