/*
 * Translates SDL events into engine key state, a single engine mouse and UI pointers. PollEvents
 * drains the queue through Handle, which converts positions with the scale last given to SetScale,
 * so the size has to be current. Movement keys are only remembered as events arrive; BeginFrame
 * later turns them into one joystick push. The real mouse and one chosen finger compete for the
 * engine's mouse, and mouseHeld_ and mouseFinger_ decide who has it.
 */
#include "app/Desktop/InputMapper.h"

#include <SDL2/SDL.h>

#include <vector>

#include "engine/Core/Input.h"
#include "engine/UI/Joystick.h"
#include "engine/UI/UIInput.h"

namespace desktop {

void InputMapper::SetScale(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // A window size of zero falls back to scale 1 instead of dividing by zero.
  scaleX_ = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1.0f;
  scaleY_ = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1.0f;
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
}

bool InputMapper::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  return !quit_;
}

engine::Vector2 InputMapper::FingerPoint(float x, float y) const {
  // SDL gives finger positions as fractions from the top left. With a height of 960, y = 0.25
  // becomes 960 - 240 = 720 from the bottom.
  return {x * pixelWidth_, pixelHeight_ - y * pixelHeight_};
}

void InputMapper::Handle(const SDL_Event& e) {
  using engine::UIInput;
  auto mousePoint = [this](int x, int y) {
    // Mouse positions come in window units from the top. With scale 2 and a height of 1920 pixels,
    // y = 100 becomes 1920 - 200 = 1720.
    return engine::Vector2{x * scaleX_, pixelHeight_ - y * scaleY_};
  };
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key are dropped, so holding it counts as one press.
      if (!e.key.repeat) Key(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
      break;
    // SDL also reports touches as mouse events; the fingers below handle those.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        const engine::Vector2 p = mousePoint(e.button.x, e.button.y);
        mouseHeld_ = true;
        engine::Input::SetMouse(p, true);
        UIInput::PointerDown(UIInput::kMousePointerId, p);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        const engine::Vector2 p = mousePoint(e.motion.x, e.motion.y);
        // While a finger drives the engine's mouse, the real one moves only its UI pointer.
        if (mouseFinger_ < 0) engine::Input::SetMouse(p, mouseHeld_);
        UIInput::PointerMove(UIInput::kMousePointerId, p);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only after a press seen here.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
        const engine::Vector2 p = mousePoint(e.button.x, e.button.y);
        mouseHeld_ = false;
        engine::Input::SetMouse(p, false);
        UIInput::PointerUp(UIInput::kMousePointerId, p);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Finger(e.type, static_cast<int64_t>(e.tfinger.fingerId), FingerPoint(e.tfinger.x, e.tfinger.y));
      break;
    default:
      break;
  }
}

void InputMapper::Finger(uint32_t type, int64_t fingerId, engine::Vector2 p) {
  using engine::UIInput;
  if (type == SDL_FINGERDOWN) {
    if (fingers_.count(fingerId)) return;
    // The lowest pointer id not in use, so ids stay small like a phone's touch indices.
    auto inUse = [this](int k) {
      for (const auto& [f, pid] : fingers_)
        if (pid == k) return true;
      return false;
    };
    // With ids 0 and 2 in use, the next finger gets 1.
    int id = 0;
    while (inUse(id)) ++id;
    fingers_[fingerId] = id;
    // A finger takes the engine's mouse only when no other finger has it and the real button is
    // up. Once that finger lifts, fingers already down do not inherit it; the next new one does.
    if (mouseFinger_ < 0 && !mouseHeld_) mouseFinger_ = fingerId;
    if (mouseFinger_ == fingerId) engine::Input::SetMouse(p, true);
    UIInput::PointerDown(id, p);
    return;
  }
  auto it = fingers_.find(fingerId);
  // Movement or release of a finger whose press was not recorded is ignored.
  if (it == fingers_.end()) return;
  const int id = it->second;
  if (type == SDL_FINGERMOTION) {
    if (mouseFinger_ == fingerId) engine::Input::SetMouse(p, true);
    UIInput::PointerMove(id, p);
    return;
  }
  fingers_.erase(it);
  if (mouseFinger_ == fingerId) {
    engine::Input::SetMouse(p, false);
    mouseFinger_ = -1;
  }
  UIInput::PointerUp(id, p);
}

void InputMapper::Key(int scancode, bool held) {
  using engine::KeyCode;
  // Scancodes name positions on the keyboard, so the movement keys stay in place on other layouts.
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
      engine::Input::SetKey(KeyCode::Escape, held);
      if (held) quit_ = true;
      break;
    case SDL_SCANCODE_SPACE: engine::Input::SetKey(KeyCode::Space, held); break;
    case SDL_SCANCODE_W: engine::Input::SetKey(KeyCode::W, held); moveKeys_[0] = held; break;
    case SDL_SCANCODE_A: engine::Input::SetKey(KeyCode::A, held); moveKeys_[1] = held; break;
    case SDL_SCANCODE_S: engine::Input::SetKey(KeyCode::S, held); moveKeys_[2] = held; break;
    case SDL_SCANCODE_D: engine::Input::SetKey(KeyCode::D, held); moveKeys_[3] = held; break;
    case SDL_SCANCODE_UP: engine::Input::SetKey(KeyCode::Up, held); moveKeys_[4] = held; break;
    case SDL_SCANCODE_LEFT: engine::Input::SetKey(KeyCode::Left, held); moveKeys_[5] = held; break;
    case SDL_SCANCODE_DOWN: engine::Input::SetKey(KeyCode::Down, held); moveKeys_[6] = held; break;
    case SDL_SCANCODE_RIGHT: engine::Input::SetKey(KeyCode::Right, held); moveKeys_[7] = held; break;
    default: break;
  }
}

engine::Vector2 InputMapper::KeyStick() const {
  // Letter and arrow of one direction count once, and opposite directions cancel out.
  auto push = [this](int key, int arrow) { return moveKeys_[key] || moveKeys_[arrow] ? 1.0f : 0.0f; };
  const engine::Vector2 v{push(3, 7) - push(1, 5), push(0, 4) - push(2, 6)};
  // Keeps diagonals from being faster: W with the right arrow gives (1, 1), shortened to about
  // 0.71 on each axis.
  return v.Normalized();
}

void InputMapper::BeginFrame() {
  const engine::Vector2 stick = KeyStick();
  const bool pushed = stick.SqrMagnitude() > 0;
  // Joysticks that appear while a key is held pick the push up; letting go is sent once.
  if (!pushed && !stickPushed_) return;
  // After a release this frame still sends a zero push; the next one returns early above.
  stickPushed_ = pushed;
  // A copy: pushing a stick may show or hide parts of the UI while the list is walked.
  const std::vector<engine::Joystick*> sticks = engine::Joystick::All();
  for (engine::Joystick* joystick : sticks)
    if (joystick->IsActiveAndEnabled()) joystick->SetExternalInput(stick);
}

}  // namespace desktop
