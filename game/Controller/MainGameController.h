#pragma once
#include "engine/Core/Object.h"
#include "game/Controller/Controller.h"

namespace game {

class MainGameView;

// Drives the main screen (battle HUD and bag window): binds it on its first frame, shows and hides it.
class MainGameController : public Controller {
 public:
  engine::Ref<MainGameView> m_View;

  void Start() override;
  void OpenView();
  void CloseView();
};

}  // namespace game
