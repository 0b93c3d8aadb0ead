#pragma once
#include "engine/Core/Object.h"
#include "game/Controller/Controller.h"

namespace game {

class SecondGameView;

// Drives the second-game screen: binds it on its first frame, shows and hides it.
class SecondGameController : public Controller {
 public:
  engine::Ref<SecondGameView> m_View;

  void Start() override;
  void OpenView();
  void CloseView();
};

}  // namespace game
