#pragma once
#include <vector>

#include "engine/Math/Matrix4x4.h"
#include "engine/UI/UIDrawItem.h"

namespace engine {

class Camera;
class Canvas;

// What one world-space canvas shows this frame, for the 3D pass of the camera that sees it.
struct UIWorldCanvas {
  const Canvas* Source = nullptr;
  // The canvas's WorldCamera, else the main camera; null when there is neither.
  Camera* Viewer = nullptr;
  // Lower orders draw first; the front end draws equal orders farthest first.
  int SortingOrder = 0;
  // From the canvas plane (x, y in canvas units, z = 0) to the world: the canvas's
  // local-to-world matrix. Texts are laid out in the plane and carried through it.
  Matrix4x4 PlaneToWorld;
  // The canvas's graphics in draw order, only those that draw something: Corners and
  // triangle positions in the plane, WorldCorners and each vertex's World in the world.
  std::vector<UIDrawItem> Items;
};

}  // namespace engine
