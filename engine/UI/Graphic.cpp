/*
 * Gives a graphic its rect transform and final colour, resolving canvas groups on each call.
 */
#include "engine/UI/Graphic.h"

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

engine::Color Graphic::DrawColor() const {
  engine::Color c = Color * TintColor;
  // An alpha of 0.8 under a group at 0.5 becomes 0.4.
  c.a *= CanvasGroup::Resolve(GetGameObject()).Alpha;
  return c;
}

void Graphic::Awake() { GetRectTransform(); }

}  // namespace engine
