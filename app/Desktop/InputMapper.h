#pragma once
#include <array>
#include <cstdint>
#include <map>

#include "engine/Math/Vector2.h"

union SDL_Event;

namespace desktop {

// Turns SDL events into the engine's input: keys into Input key state, the mouse and each
// finger into a pointer of the UI (the first finger down is also the engine's mouse), the
// movement keys into the on-screen joystick. Closing the window or Escape asks to quit.
class InputMapper {
 public:
  // Window size in the units of SDL's mouse events and the drawable size in pixels; the
  // engine's screen points are pixels with the origin at the bottom left.
  void SetScale(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // Handles every pending event; false once the player asked to quit.
  bool PollEvents();
  void Handle(const SDL_Event& event);
  // Feeds the held movement keys to the joysticks; call once per frame before the scene runs.
  void BeginFrame();
  // The joystick push the movement keys ask for (up is +y), at most 1 long.
  engine::Vector2 KeyStick() const;
  bool QuitRequested() const { return quit_; }

 private:
  engine::Vector2 FingerPoint(float x, float y) const;
  void Finger(uint32_t type, int64_t fingerId, engine::Vector2 p);
  void Key(int scancode, bool held);

  float scaleX_ = 1, scaleY_ = 1;
  int pixelHeight_ = 960, pixelWidth_ = 540;
  bool mouseHeld_ = false;
  // Fingers down, each with its UI pointer id; the first one also drives Input's mouse.
  std::map<int64_t, int> fingers_;
  int64_t mouseFinger_ = -1;
  // W, A, S, D, then the arrows up, left, down, right: either key of a direction pushes it.
  std::array<bool, 8> moveKeys_{};
  bool stickPushed_ = false;
  bool quit_ = false;
};

}  // namespace desktop
