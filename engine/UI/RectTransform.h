#pragma once
#include <array>

#include "engine/Core/Component.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {

class Canvas;
class Camera;

// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// Where an element is: its Transform stays the one truth. The local position is the pivot
// in the parent's local space (canvas units for a child of a canvas at scale 1); the world
// position is that point as the canvas places it in front of its camera (see Canvas). So
// game code moves UI elements with Transform::SetPosition / SetLocalPosition like any
// object, and `canvasCamera->WorldToScreenPoint(transform->Position())` is the pixel under
// the pivot. AnchoredPosition is read back from the local position at any time.
//
// Layout: the anchors are fractions of the parent's rectangle; the element's size is the
// parent's size across the anchors plus SizeDelta; AnchoredPosition is the pivot's offset
// from the anchor reference point (the anchors' rectangle interpolated by the pivot).
// Changing size, anchors or pivot here (or the canvas resizing with the window) keeps the
// AnchoredPosition of this element and of every rectangle below it, as stretched layouts
// expect. An object without a RectTransform counts as a zero-sized rectangle at its origin.
class RectTransform : public Component {
 public:
  // A whole layout at once; the defaults are a centred 100 × 100 box.
  struct Layout {
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 AnchoredPosition{};
    Vector2 SizeDelta{100, 100};
  };

  // The object's rectangle, adding one when it has none yet.
  static RectTransform* Of(GameObject* go);

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector2 AnchoredPosition() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Moves the element (its local x, y); z is kept.
  void SetAnchoredPosition(Vector2 v);
  void SetLayout(const Layout& layout);
  // Sets the size along one axis (0 = x, 1 = y) whatever the anchors are.
  void SetSize(int axis, float size);

  // Size in local units.
  Vector2 Size() const;
  // Local rectangle, the pivot at the origin.
  Rect GetRect() const;
  // Corners bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners() const;
  // The corners in screen pixels through the root canvas's camera (the element may be
  // rotated or scaled, so this is a quad, not always a box).
  std::array<Vector2, 4> ScreenCorners() const;
  // Bounding boxes of the corners: in screen pixels, and in canvas units with the origin
  // at the root canvas's bottom-left corner.
  Rect ScreenRect() const;
  Rect CanvasRect() const;

  // Nearest rectangle up the hierarchy (null under a plain object or at the top).
  RectTransform* ParentRect() const;
  // The outermost canvas above (or on) this element; null outside any canvas.
  Canvas* RootCanvas() const;
  // The camera that sees this element's canvas; null for an overlay canvas.
  Camera* CanvasCamera() const;

 private:
  Vector2 AnchorReference() const;
  template <class F>
  void KeepingAnchoredPositions(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
