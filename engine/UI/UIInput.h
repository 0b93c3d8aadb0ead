#pragma once
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Math/Vector2.h"
#include "engine/UI/PointerEventData.h"

namespace engine {

class Camera;
class GameObject;

// Pointer input for the UI. The host (the desktop front end, or a test) reports pointers
// with screen positions in pixels, origin bottom-left; the events wait in a queue and are
// handled in order in the next frame's input phase (after the fixed steps, before Update).
//
// Rules, per pointer:
// - Down goes to the nearest down handler from the topmost raycast target under the
//   pointer upwards (or, with none, the nearest click handler takes the press); the
//   nearest drag handler becomes the pointer's drag target.
// - Moves send enter and exit to the objects the pointer comes over and leaves; once a
//   pressed pointer has moved DragThreshold pixels from its press (at once when a handler
//   cleared UseDragThreshold), BeginDrag and then Drag on every move go to the drag target,
//   wherever the pointer is. A drag takes the click away; when the drag target is not the
//   pressed object, the pressed object gets its up at that moment.
// - Up with a new position first moves there; then Up goes once to the pressed object,
//   Click when the pointer is still over that same click handler, Drop to the drop handler
//   under the pointer and EndDrag to the drag target, in that order.
// - Touch pointers (any id but kMousePointerId) leave every object they were over when
//   released; the mouse keeps hovering.
// Topmost means drawn last: the highest canvas in SortingOrder, then the last graphic in
// hierarchy order. Inactive objects, disabled graphics, graphics with RaycastTarget off
// and graphics under a canvas group that does not block raycasts are never hit.
class UIInput : public EngineSystem {
 public:
  static constexpr int kMousePointerId = -1;

  static void PointerDown(int pointerId, Vector2 screen);
  static void PointerMove(int pointerId, Vector2 screen);
  static void PointerUp(int pointerId, Vector2 screen);

  // Pixels a pressed pointer moves before a drag begins (10 unless set).
  static float DragThreshold();
  static void SetDragThreshold(float pixels);

  struct Hit {
    GameObject* Object = nullptr;
    Camera* EventCamera = nullptr;
  };
  // The topmost raycast target under a screen point (Object null when none).
  static Hit Raycast(Vector2 screen);
  // Every raycast target under the point, topmost first.
  static std::vector<Hit> RaycastAll(Vector2 screen);
  // The pointer's state (null when that pointer is not known: never seen, or a released touch).
  static const PointerEventData* GetPointer(int pointerId);

  // Registers the system with the scene (canvases do it when created).
  static void EnsureRunning();

  void Input() override;
  void PostLateUpdate(float dt) override;
  void ObjectDeactivated(GameObject* go) override;
  void Reset() override;
};

}  // namespace engine
