#pragma once
#include "engine/Core/Object.h"
#include "game/Controller/Controller.h"

namespace game {

class AchievView;

// Drives the achievement screen: binds it on its first frame, shows and hides it.
class AchievController : public Controller {
 public:
  engine::Ref<AchievView> m_View;

  void Start() override;
  void OpenView();
  void CloseView();
};

}  // namespace game
