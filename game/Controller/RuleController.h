#pragma once
#include "engine/Core/Object.h"
#include "game/Controller/Controller.h"

namespace game {

class RuleView;

// Drives the rules screen: binds it on its first frame, shows and hides it.
class RuleController : public Controller {
 public:
  engine::Ref<RuleView> m_View;

  void Start() override;
  void OpenView();
  void CloseView();
};

}  // namespace game
