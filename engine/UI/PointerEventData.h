#pragma once
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Math/Vector2.h"

namespace engine {

class Camera;
class GameObject;

// What a pointer (a finger, or the mouse) is doing; handed to every pointer handler.
// Handlers may change it: clearing PointerDrag in OnPointerDown or OnBeginDrag cancels the
// drag, UseDragThreshold = false in OnPointerDown makes drags start at the first move.
struct PointerEventData {
  int PointerId = 0;
  // Screen pixels, origin bottom-left.
  Vector2 Position;
  // Movement since the previous event of this pointer.
  Vector2 Delta;
  // Where the pointer went down.
  Vector2 PressPosition;
  // The object that received the press (its down or click handler), held until release.
  Ref<GameObject> PointerPress;
  // The topmost object hit when the pointer went down, whether or not it handles anything.
  Ref<GameObject> RawPointerPress;
  // The object receiving the drag, fixed when the pointer went down.
  Ref<GameObject> PointerDrag;
  // The topmost object under the pointer now.
  Ref<GameObject> PointerCurrentRaycast;
  // The topmost object the pointer entered; Hovered holds it and its ancestors.
  Ref<GameObject> PointerEnter;
  std::vector<Ref<GameObject>> Hovered;
  // The cameras of the canvases hit at the press and now (null for overlay canvases).
  Ref<Camera> PressEventCamera;
  Ref<Camera> EnterEventCamera;
  bool IsPressed = false;
  bool Dragging = false;
  bool EligibleForClick = false;
  bool UseDragThreshold = true;
};

}  // namespace engine
