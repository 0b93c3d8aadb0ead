/*
 * Subscribes a view to model updates, testing the reference before each call.
 */
#include "game/Controller/Controller.h"

#include "game/View/UIView/View.h"

namespace game {

void Controller::Bind(View* view, Model<>* model) {
  engine::Ref<View> bound(view);
  model->AddUpdateEvent([bound](Model<>& m) {
    if (bound) bound->UpdateView(m);
  });
}

}  // namespace game
