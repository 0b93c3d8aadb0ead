#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Color.h"

namespace engine {

class RectTransform;
struct UIDrawItem;

// Base of everything drawn on a canvas (images and texts). Graphics draw in hierarchy
// order: a parent before its children, siblings in sibling order, so later ones are on top.
class Graphic : public Component {
 public:
  engine::Color Color = engine::Color::White();
  // Pointers hit this graphic (and so its object and the handlers above it).
  bool RaycastTarget = true;
  // Set by a Selectable that shows its state on this graphic; multiplies Color.
  engine::Color TintColor = engine::Color::White();

  RectTransform* GetRectTransform() const;
  // Colour as drawn: Color × TintColor, alpha also × the canvas groups above.
  engine::Color DrawColor() const;
  // Fills the draw data of this graphic (Corners and Color are already set).
  virtual void Populate(UIDrawItem& item) const = 0;

  void Awake() override;
};

}  // namespace engine
