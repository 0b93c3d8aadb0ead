/*
 * Turns pointer presses and externally supplied input into one direction vector, and moves the
 * ring and knob to show it. Pointer and external input are stored separately, and Direction picks
 * the pointer's while one holds the stick. Prepare has to run before anything moves the ring,
 * since it records the rest position that a release returns to. A press then goes through
 * PlaceRingAt (non-fixed modes) and FollowPointer, which measures the pointer against the ring's
 * rectangle and passes the result to ShowInput.
 */
#include "engine/UI/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

namespace engine {

namespace {
// A function-local static is built at its first use, so a stick constructed during static
// initialisation still finds a valid list. The list holds plain pointers that it does not own.
std::vector<Joystick*>& Registry() {
  static std::vector<Joystick*> sticks;
  return sticks;
}
}  // namespace

Joystick::Joystick() { Registry().push_back(this); }

Joystick::~Joystick() {
  auto& sticks = Registry();
  sticks.erase(std::remove(sticks.begin(), sticks.end(), this), sticks.end());
}

const std::vector<Joystick*>& Joystick::All() { return Registry(); }

float Joystick::AngleOf(Vector2 d) {
  if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
  // atan2 grows anticlockwise from the right; subtracting from 90 makes the angle grow clockwise
  // from up. Pushed left, (-1, 0) gives 90 - 180 = -90, which the next line turns into 270.
  float a = 90.0f - std::atan2(d.y, d.x) * Mathf::Rad2Deg;
  if (a < 0.0f) a += 360.0f;
  // A hair left of straight up rounds to 360 in floats; that is straight up.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

bool Joystick::IsHeld() const {
  if (!IsActiveAndEnabled()) return false;
  return pointerHeld_ || externalInput_.x != 0.0f || externalInput_.y != 0.0f;
}

Vector2 Joystick::Direction() const {
  if (!IsActiveAndEnabled()) return {};
  return pointerHeld_ ? pointerInput_ : externalInput_;
}

void Joystick::SetExternalInput(Vector2 input) {
  Prepare();
  const float m = input.Magnitude();
  externalInput_ = m > 1.0f ? input / m : input;
  // The input is stored even while a pointer holds the stick, so OnPointerUp can fall back to it.
  if (pointerHeld_) return;
  const bool pushed = externalInput_.x != 0.0f || externalInput_.y != 0.0f;
  if (Mode != JoystickMode::Fixed && Background) {
    Background->GetTransform()->SetLocalPosition(restLocalPosition_);
    ShowRing(pushed);
  }
  ShowInput(externalInput_);
}

// Runs once, from whichever comes first: Start, a press or external input. The flag matters
// because a later call could record a moved ring as the rest position.
void Joystick::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  if (Background) restLocalPosition_ = Background->GetTransform()->LocalPosition();
  if (Mode != JoystickMode::Fixed) ShowRing(false);
  ShowInput({});
}

void Joystick::Start() { Prepare(); }

void Joystick::ShowRing(bool shown) {
  // The ring may be the touch area itself; never hide the stick with it.
  if (Background && Background->GetGameObject() != GetGameObject()) Background->GetGameObject()->SetActive(shown);
}

void Joystick::ShowInput(Vector2 input) {
  if (!Background || !Handle) return;
  const Rect r = Background->GetRect();
  const Vector2 radius = r.Size() * 0.5f;
  // Input is in fractions of the ring's half size: for a 200 × 200 ring with a centred pivot,
  // (0.5, 0) at HandleRange 1 puts the knob at local (50, 0).
  const Vector2 local = r.Center() + Vector2{input.x * radius.x, input.y * radius.y} * HandleRange;
  Handle->GetTransform()->SetPosition(Background->GetTransform()->TransformPoint({local.x, local.y, 0}));
}

void Joystick::PlaceRingAt(Vector2 screen) {
  if (!Background) return;
  Vector3 world;
  if (RectTransformUtility::ScreenPointToWorldPointInRectangle(Background.Get(), screen,
                                                              Background->CanvasCamera(), world)) {
    // Put the ring's centre (not its pivot) under the thumb.
    const Transform* bt = Background->GetTransform();
    const Vector2 c = Background->GetRect().Center();
    // World vector from the ring's pivot to its centre, so ring scale and rotation are included.
    const Vector3 offset = bt->TransformPoint({c.x, c.y, 0}) - bt->Position();
    Background->GetTransform()->SetPosition(world - offset);
  }
}

void Joystick::FollowPointer(Vector2 screen) {
  if (!Background) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(Background.Get(), screen,
                                                               Background->CanvasCamera(), local))
    return;
  const Rect r = Background->GetRect();
  const Vector2 radius = r.Size() * 0.5f;
  if (radius.x <= 0.0f || radius.y <= 0.0f) return;
  const Vector2 off = local - r.Center();
  // Screen-to-canvas round trips leave float dust; a thumb on the axis reads exactly on it.
  auto clean = [](float v) { return std::fabs(v) < 1e-4f ? 0.0f : v; };
  // Each axis is divided by its own half size, so a ring that is not square has an elliptical
  // reach.
  Vector2 input{clean(off.x / radius.x), clean(off.y / radius.y)};
  const float m = input.Magnitude();
  if (m > 1.0f) {
    if (Mode == JoystickMode::Dynamic) {
      // The part beyond the reach, in ring radii. Input (1.5, 0) gives a pull of (0.5, 0); with a
      // radius of 100 the ring moves 50 local units towards the pointer, and the input is then cut
      // to length 1.
      const Vector2 pull = input / m * (m - 1.0f);
      Transform* bt = Background->GetTransform();
      bt->SetPosition(bt->TransformPoint({pull.x * radius.x, pull.y * radius.y, 0}));
    }
    input = input / m;
  } else if (m < DeadZone) {
    // Input past the dead zone is not rescaled: with DeadZone 0.2, a push of 0.19 reads 0 and one
    // of 0.2 reads 0.2.
    input = {};
  }
  pointerInput_ = input;
  ShowInput(input);
}

void Joystick::OnPointerDown(PointerEventData& e) {
  Prepare();
  if (pointerHeld_ && e.PointerId != pointerId_) return;
  pointerHeld_ = true;
  pointerId_ = e.PointerId;
  // The knob answers the first pixel of movement, not only after a drag threshold.
  e.UseDragThreshold = false;
  // The ring has to be in place before FollowPointer measures from it, so that a press in these
  // modes starts out centred.
  if (Mode != JoystickMode::Fixed) {
    PlaceRingAt(e.Position);
    ShowRing(true);
  }
  FollowPointer(e.Position);
}

void Joystick::OnDrag(PointerEventData& e) {
  if (!pointerHeld_ || e.PointerId != pointerId_) return;
  FollowPointer(e.Position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
  if (!pointerHeld_ || e.PointerId != pointerId_) return;
  pointerHeld_ = false;
  pointerInput_ = {};
  if (Mode != JoystickMode::Fixed && Background) {
    Background->GetTransform()->SetLocalPosition(restLocalPosition_);
    // The ring stays visible, back at its rest position, when external input is still pushed.
    ShowRing(externalInput_.x != 0.0f || externalInput_.y != 0.0f);
  }
  ShowInput(externalInput_);
}

// Drops the pointer's hold without waiting for a release. externalInput_ is kept, but Direction
// and IsHeld ignore it while the stick is inactive.
void Joystick::OnDisable() {
  pointerHeld_ = false;
  pointerInput_ = {};
  ShowInput({});
}

}  // namespace engine
