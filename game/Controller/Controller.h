#pragma once
#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/UI/Button.h"
#include "game/Model/GameModel.h"
#include "game/Model/Model.h"

namespace game {

class View;

// Base of the screen controllers: binds a view to the model's update event.
class Controller : public engine::Component {
 protected:
  // Adds one more subscription each call; the binding lives as long as the model.
  void Bind(View* view, Model<>* model);
};

// The body every screen controller shares. On its first frame it binds `m_View` to the game
// model, then wires the view's buttons; OpenView shows the view and then lets the controller
// open it further, CloseView hides it.
template <class TView>
class ScreenController : public Controller {
 public:
  engine::Ref<TView> m_View;

  void Start() override {
    Bind(m_View.Get(), GameModel::Instance());
    WireButtons(m_View);
  }
  void OpenView() {
    m_View->GetGameObject()->SetActive(true);
    Opened(*m_View);
  }
  void CloseView() { m_View->GetGameObject()->SetActive(false); }

 protected:
  virtual void WireButtons(const engine::Ref<TView>& view) {}
  virtual void Opened(TView& view) {}

  // A click of `button` (when the scene gave one) calls `handler` on the view while it lives.
  static void OnClick(const engine::Ref<TView>& view, const engine::Ref<engine::Button>& button,
                      void (TView::*handler)()) {
    engine::BindClick(button, view.Get(), handler);
  }
};

}  // namespace game
