#pragma once
#include "engine/Core/Object.h"
#include "game/Controller/Controller.h"

namespace game {

class StartView;

// Drives the start screen: binds it on its first frame, shows and hides it.
class StartController : public Controller {
 public:
  engine::Ref<StartView> m_View;

  void Start() override;
  void OpenView();
  void CloseView();
};

}  // namespace game
