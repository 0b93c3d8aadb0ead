#pragma once
#include "engine/Core/Object.h"
#include "game/Controller/Controller.h"

namespace game {

class LevelChooseView;

// Drives the level chooser: binds it on its first frame, shows and hides it.
class LevelChooseController : public Controller {
 public:
  engine::Ref<LevelChooseView> m_View;

  void Start() override;
  void OpenView();
  void CloseView();
};

}  // namespace game
