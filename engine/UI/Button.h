#pragma once
#include <type_traits>

#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

// A pressable control: a click (press and release over it) runs OnClick's listeners in the
// order they were added, while the button is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> OnClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Clicks from code, with the same rules as a tap.
  void Press();
};

// The one way to bind a click to a component's method: each click of `button` calls
// `method` on `target` while the target lives. The listener holds a handle, so a click
// after the target is removed (a listener outliving its object) calls nothing. A missing
// button binds nothing.
template <class T, class Owner>
void BindClick(Button* button, T* target, void (Owner::*method)()) {
  static_assert(std::is_base_of_v<Owner, T>, "the method must belong to the target");
  if (!button) return;
  button->OnClick.AddListener([target = Ref<T>(target), method] {
    if (T* t = target.Get()) (t->*method)();
  });
}
template <class T, class Owner>
void BindClick(const Ref<Button>& button, T* target, void (Owner::*method)()) {
  BindClick(button.Get(), target, method);
}

}  // namespace engine
