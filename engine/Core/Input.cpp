/*
 * Holds key, mouse and screen state in one record. SetKey writes the live key state, and
 * BeginFrame copies it into the snapshot that the key queries read, so keys stay constant between
 * two BeginFrame calls; mouse values are visible as soon as they are set.
 */
#include "engine/Core/Input.h"

#include <array>

namespace engine {

namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);
struct InputState {
  std::array<bool, kKeys> Held{}, Prev{}, Frame{}, FramePrev{};
  Vector2 Mouse{};
  bool MouseHeld = false;
  int Width = 1080, Height = 1920;
};
InputState& S() {
  static InputState s;
  return s;
}
}  // namespace

bool Input::GetKey(KeyCode k) { return S().Frame[static_cast<int>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return S().Frame[static_cast<int>(k)] && !S().FramePrev[static_cast<int>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return !S().Frame[static_cast<int>(k)] && S().FramePrev[static_cast<int>(k)]; }
Vector2 Input::MousePosition() { return S().Mouse; }
bool Input::GetMouseButton(int button) { return button == 0 && S().MouseHeld; }
void Input::SetKey(KeyCode k, bool held) { S().Held[static_cast<int>(k)] = held; }
void Input::SetMouse(Vector2 screenPos, bool leftHeld) {
  S().Mouse = screenPos;
  S().MouseHeld = leftHeld;
}
void Input::BeginFrame() {
  // The old snapshot must be saved before it is overwritten, or GetKeyDown and GetKeyUp would
  // never be true.
  S().FramePrev = S().Frame;
  S().Frame = S().Held;
}
void Input::Reset() {
  // The screen size shares this record with the input, so it is carried over the wipe.
  int w = S().Width, h = S().Height;
  S() = InputState{};
  S().Width = w;
  S().Height = h;
}

int Screen::Width() { return S().Width; }
int Screen::Height() { return S().Height; }
void Screen::SetSize(int width, int height) {
  S().Width = width;
  S().Height = height;
}

}  // namespace engine
