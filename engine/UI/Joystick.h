#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/UI/EventHandlers.h"

namespace engine {

class RectTransform;

enum class JoystickMode {
  // The ring stays where it is laid out.
  Fixed,
  // The ring appears where the thumb lands and hides when it lifts.
  Floating,
  // As Floating, and the ring is pulled along when the thumb goes beyond its reach.
  Dynamic,
};

// The on-screen stick. Put it on the touch area (an element with a raycast-target graphic,
// transparent if need be); Background is the ring and Handle the knob. The reach is half
// the ring's rectangle; the knob follows the pointer inside it. Held by one pointer at a
// time; the host may also drive it directly (keys) with SetExternalInput. For the floating
// modes the ring is a child of the touch area and the knob a child of the ring, so that
// hiding the ring hides both.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  Joystick();
  ~Joystick() override;
  // Every joystick that exists, in the order they were made, active or not: a stick
  // registers itself when made and leaves when removed, so a host driving the sticks
  // directly (keys) reaches them without searching the scene.
  static const std::vector<Joystick*>& All();

  JoystickMode Mode = JoystickMode::Fixed;
  Ref<RectTransform> Background;
  Ref<RectTransform> Handle;
  // How far the knob travels, in ring radii.
  float HandleRange = 1.0f;
  // Pushes shorter than this (a fraction of the reach) read as centred.
  float DeadZone = 0.0f;

  // A pointer holds the stick, or the external input is pushed. A stick that is not
  // active and enabled is never held and reads centred.
  bool IsHeld() const;
  // Each in [−1, 1]; together at most 1 long.
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vector2 Direction() const;
  // 0 = pushed up, 90 = right, growing clockwise, below 360; 0 when centred.
  float AngleDegrees() const { return AngleOf(Direction()); }
  static float AngleOf(Vector2 direction);

  // Direct drive (keys): longer than 1 is shortened, zero lets go. A pointer holding the
  // stick takes precedence.
  void SetExternalInput(Vector2 input);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  void Start() override;
  void OnDisable() override;

 private:
  void Prepare();
  void FollowPointer(Vector2 screen);
  void ShowInput(Vector2 input);
  void ShowRing(bool shown);
  void PlaceRingAt(Vector2 screen);

  bool prepared_ = false;
  Vector3 restLocalPosition_;
  bool pointerHeld_ = false;
  int pointerId_ = 0;
  Vector2 pointerInput_;
  Vector2 externalInput_;
};

}  // namespace engine
