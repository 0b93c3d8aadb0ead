#pragma once
#include <cstdint>

union SDL_Event;

namespace desktop {

// Turns SDL events into the engine's input: keys into Input key state, the mouse and
// fingers into pointer events of the UI (one pointer at a time, as a thumb plays), the
// movement keys into the on-screen joystick. Closing the window or Escape asks to quit.
class InputMapper {
 public:
  // Window size in the units of SDL's mouse events and the drawable size in pixels; the
  // engine's screen points are pixels with the origin at the bottom left.
  void SetScale(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // Handles every pending event; false once the player asked to quit.
  bool PollEvents();
  void Handle(const SDL_Event& event);
  // Feeds the held keys to the joystick; call once per frame before the scene runs.
  void BeginFrame();
  bool QuitRequested() const { return quit_; }

 private:
  void PointerDown(float x, float y);
  void PointerMove(float x, float y);
  void PointerUp(float x, float y);
  void Key(int scancode, bool held);

  float scaleX_ = 1, scaleY_ = 1;
  int pixelHeight_ = 960, pixelWidth_ = 540;
  bool pointerHeld_ = false;
  int64_t finger_ = -1;
  float pointerX_ = 0, pointerY_ = 0;
  bool up_ = false, down_ = false, left_ = false, right_ = false;
  bool quit_ = false;
};

}  // namespace desktop
