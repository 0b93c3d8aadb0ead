#include "app/Desktop/InputMapper.h"

#include <SDL2/SDL.h>

#include "engine/Core/Application.h"
#include "engine/Core/Input.h"

namespace desktop {

void InputMapper::SetScale(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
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

void InputMapper::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!e.key.repeat) Key(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && finger_ < 0)
        PointerDown(e.button.x * scaleX_, pixelHeight_ - e.button.y * scaleY_);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0)
        PointerMove(e.motion.x * scaleX_, pixelHeight_ - e.motion.y * scaleY_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && finger_ < 0)
        PointerUp(e.button.x * scaleX_, pixelHeight_ - e.button.y * scaleY_);
      break;
    // Fingers come in normalised window coordinates; the first finger down is the pointer.
    case SDL_FINGERDOWN:
      if (finger_ < 0 && !pointerHeld_) {
        finger_ = static_cast<int64_t>(e.tfinger.fingerId);
        PointerDown(e.tfinger.x * pixelWidth_, pixelHeight_ - e.tfinger.y * pixelHeight_);
      }
      break;
    case SDL_FINGERMOTION:
      if (static_cast<int64_t>(e.tfinger.fingerId) == finger_)
        PointerMove(e.tfinger.x * pixelWidth_, pixelHeight_ - e.tfinger.y * pixelHeight_);
      break;
    case SDL_FINGERUP:
      if (static_cast<int64_t>(e.tfinger.fingerId) == finger_) {
        PointerUp(e.tfinger.x * pixelWidth_, pixelHeight_ - e.tfinger.y * pixelHeight_);
        finger_ = -1;
      }
      break;
    default:
      break;
  }
}

void InputMapper::Key(int scancode, bool held) {
  using engine::KeyCode;
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
      engine::Input::SetKey(KeyCode::Escape, held);
      if (held) quit_ = true;
      break;
    case SDL_SCANCODE_SPACE: engine::Input::SetKey(KeyCode::Space, held); break;
    case SDL_SCANCODE_W: engine::Input::SetKey(KeyCode::W, held); up_ = held; break;
    case SDL_SCANCODE_A: engine::Input::SetKey(KeyCode::A, held); left_ = held; break;
    case SDL_SCANCODE_S: engine::Input::SetKey(KeyCode::S, held); down_ = held; break;
    case SDL_SCANCODE_D: engine::Input::SetKey(KeyCode::D, held); right_ = held; break;
    case SDL_SCANCODE_UP: engine::Input::SetKey(KeyCode::Up, held); up_ = held; break;
    case SDL_SCANCODE_DOWN: engine::Input::SetKey(KeyCode::Down, held); down_ = held; break;
    case SDL_SCANCODE_LEFT: engine::Input::SetKey(KeyCode::Left, held); left_ = held; break;
    case SDL_SCANCODE_RIGHT: engine::Input::SetKey(KeyCode::Right, held); right_ = held; break;
    default: break;
  }
}

void InputMapper::PointerDown(float x, float y) {
  pointerHeld_ = true;
  pointerX_ = x, pointerY_ = y;
  engine::Input::SetMouse({x, y}, true);
}

void InputMapper::PointerMove(float x, float y) {
  pointerX_ = x, pointerY_ = y;
  engine::Input::SetMouse({x, y}, pointerHeld_);
}

void InputMapper::PointerUp(float x, float y) {
  pointerHeld_ = false;
  pointerX_ = x, pointerY_ = y;
  engine::Input::SetMouse({x, y}, false);
}

void InputMapper::BeginFrame() {}

}  // namespace desktop
