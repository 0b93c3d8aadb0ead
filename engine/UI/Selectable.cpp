/*
 * Derives a control's state from two pointer flags and its interactability, then writes the
 * matching tint to the target graphic. Pointer events set the flags and refresh at once; enabled
 * controls also sit in one shared list, through which they can be refreshed from outside.
 */
#include "engine/UI/Selectable.h"

#include <algorithm>

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

namespace engine {

namespace {
// The list holds plain pointers and owns nothing, so a control must take itself out before it
// dies.
std::vector<Selectable*>& Active() {
  static std::vector<Selectable*> v;
  return v;
}
}  // namespace

const std::vector<Selectable*>& Selectable::AllActive() { return Active(); }

bool Selectable::IsInteractable() const {
  return Interactable && CanvasGroup::Resolve(GetGameObject()).Interactable;
}

Selectable::State Selectable::CurrentState() const {
  // The order of tests decides: disabled beats both flags, and a press shows only while the
  // pointer is inside. Sliding off a held control shows Normal, sliding back Pressed again.
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::RefreshLook() {
  // Controls built piece by piece may get their graphic after the control itself.
  if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
  Graphic* g = TargetGraphic.Get();
  if (!g) return;
  engine::Color tint = Colors.Normal;
  switch (CurrentState()) {
    case State::Normal: tint = Colors.Normal; break;
    case State::Highlighted: tint = Colors.Highlighted; break;
    case State::Pressed: tint = Colors.Pressed; break;
    case State::Disabled: tint = Colors.Disabled; break;
  }
  // Replaces the tint instead of multiplying into it, so repeated refreshes do not darken the
  // graphic further.
  g->TintColor = tint * Colors.ColorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  RefreshLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  RefreshLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshLook();
}

void Selectable::Awake() {
  if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  auto& v = Active();
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
  RefreshLook();
}

void Selectable::OnDisable() {
  // Forget the pointer, or a control enabled again later would still look hovered or pressed.
  pointerDown_ = false;
  pointerInside_ = false;
  auto& v = Active();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  RefreshLook();
}

// Removes the entry even if OnDisable has not run; when it has, this finds nothing to erase.
Selectable::~Selectable() {
  auto& v = Active();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

}  // namespace engine
