#pragma once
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

}  // namespace engine
