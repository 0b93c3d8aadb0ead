#pragma once
#include "engine/Core/Component.h"
#include "game/Model/Model.h"

namespace game {

// Base of every screen view: redrawn from the model whenever its update event fires.
class View : public engine::Component {
 public:
  virtual void UpdateView(Model<>& model) = 0;
};

}  // namespace game
