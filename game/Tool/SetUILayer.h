#pragma once
#include "engine/Core/Component.h"

namespace game {

// Puts its element behind its siblings on its first frame.
class SetUILayer : public engine::Component {
 public:
  int order = 0;
  bool isUI = true;

  void Start() override;
};

}  // namespace game
