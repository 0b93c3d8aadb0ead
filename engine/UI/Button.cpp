/*
 * Pointer clicks go through Press, whose active and interactable checks gate OnClick.
 */
#include "engine/UI/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  OnClick.Invoke();
}

}  // namespace engine
