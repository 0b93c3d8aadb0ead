#pragma once
#include "engine/Core/Component.h"
#include "game/Model/Model.h"

namespace game {

class View;

// Base of the screen controllers: binds a view to the model's update event.
class Controller : public engine::Component {
 protected:
  // Adds one more subscription each call; the binding lives as long as the model.
  void Bind(View* view, Model<>* model);
};

}  // namespace game
