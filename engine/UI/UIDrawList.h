#pragma once
#include <vector>

#include "engine/UI/UIDrawItem.h"
#include "engine/UI/UIWorldCanvas.h"

namespace engine {

// What the UI pass draws this frame, back to front: root screen canvases by SortingOrder,
// and in each its graphics in hierarchy order (parents before children, siblings in order).
// World canvases are apart: the 3D pass draws them among the scene's objects.
// Read after the frame, it changes nothing but the canvases' placement, which it refreshes.
// Triangles are wound clockwise on screen (on a world canvas, as seen from its front, looking
// along its forward axis).
class UIDrawList {
 public:
  static void Collect(std::vector<UIDrawItem>& out);
  // Every enabled world canvas that draws something, by SortingOrder, equal orders in
  // creation order.
  static void CollectWorld(std::vector<UIWorldCanvas>& out);
};

}  // namespace engine
