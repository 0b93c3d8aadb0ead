#pragma once
#include "engine/Math/Ray.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels (origin bottom-left), a rectangle's local space and
// the world. `cam` is the camera that sees the rectangle's canvas (its CanvasCamera, or
// the main camera for world points of the 3D scene); null means an overlay canvas, whose
// world x, y are screen pixels.
class RectTransformUtility {
 public:
  static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
  // The ray from the camera through a screen point (for null, straight along +z).
  static Ray ScreenPointToRay(const Camera* cam, Vector2 screen);
  // Where the ray through `screen` meets the rectangle's plane, in its local units
  // (pivot at the origin). False when the ray runs parallel to the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                 const Camera* cam, Vector2& localPoint);
  // The same meeting point in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                 const Camera* cam, Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam);
};

}  // namespace engine
