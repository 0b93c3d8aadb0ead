#pragma once
#include "engine/Core/Object.h"
#include "game/Controller/Controller.h"

namespace game {

class SetUpView;

// Drives the settings screen: binds it on its first frame, shows and hides it.
class SetUpController : public Controller {
 public:
  engine::Ref<SetUpView> m_View;

  void Start() override;
  void OpenView();
  void CloseView();
};

}  // namespace game
