#pragma once
#include <vector>

#include "engine/UI/UIDrawItem.h"

namespace engine {

// What the UI pass draws this frame, back to front: root canvases by SortingOrder, and in
// each its graphics in hierarchy order (parents before children, siblings in order).
// Read after the frame, it changes nothing but the canvases' placement, which it refreshes.
// Triangles are wound clockwise on screen.
class UIDrawList {
 public:
  static void Collect(std::vector<UIDrawItem>& out);
};

}  // namespace engine
