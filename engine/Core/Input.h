#pragma once
#include "engine/Math/Vector2.h"

namespace engine {

enum class KeyCode { Space, W, A, S, D, Up, Down, Left, Right, Escape, Count };

// Keyboard and pointer state for the current frame. The host sets what is held before a
// frame; "down" and "up" are true in the first frame that sees the change.
class Input {
 public:
  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static Vector2 MousePosition();  // screen pixels, origin bottom-left
  static bool GetMouseButton(int button);

  // Host side.
  static void SetKey(KeyCode k, bool held);
  static void SetMouse(Vector2 screenPos, bool leftHeld);
  static void Reset();

 private:
  friend class Scene;
  static void BeginFrame();
};

// The screen (window or offscreen target) in pixels.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace engine
