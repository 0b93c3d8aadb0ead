/*
 * Drives an on-screen stick with touches and with direct input, and checks the angle, the axes,
 * the knob and the held state that result. Angles run clockwise from up, from 0 to just under 360
 * degrees, and the axes are the push divided by the ring's radius of 150 canvas units, with the
 * length capped at 1. Touches are given in pixels, two canvas units each, so tests that touch the
 * stick first call Build and then measure from the ring's centre. Steps between touches and checks
 * let the frame's work run.
 */
#include "UIFixture.h"

namespace uitest {
namespace {

// The battle HUD's stick: a touch area in the lower left, a 300-unit ring with a knob.
class JoystickTest : public UITest {
 protected:
  void Build(JoystickMode mode) {
    GameObject* area = Box("MoveJoystick", {-270, -500}, {540, 700});
    // The area is drawn fully transparent but must still receive touches, since the tests press on
    // it outside the ring as well.
    area->GetComponent<Image>()->Color = Color::Clear();
    GameObject* ring = Box("Ring", {0, 0}, {300, 300}, area);
    GameObject* knob = Box("Knob", {0, 0}, {100, 100}, ring);
    Stick = area->AddComponent<Joystick>();
    Stick->Mode = mode;
    Stick->Background = RectTransform::Of(ring);
    Stick->Handle = RectTransform::Of(knob);
    // Mode, ring and knob are all assigned before this step. The floating test expects the ring to
    // be hidden as soon as Build returns.
    host.Step();
  }
  Vector2 RingCentre() const { return Stick->Background->ScreenRect().Center(); }
  Vector2 KnobCentre() const { return Stick->Handle->ScreenRect().Center(); }

  // Null until Build has run.
  Joystick* Stick = nullptr;
};

struct AngleRow {
  const char* Case;
  Vector2 Push;  // canvas units from the ring's centre
  float Angle;
  // For example, a push of (60, 60) gives 60 / 150 = 0.4 on both axes, while 300 units up would
  // give 2 and is capped at 1.
  float Horizontal, Vertical;
};
const AngleRow kAngles[] = {
    {"up", {0, 100}, 0, 0, 100.0f / 150},
    {"right", {100, 0}, 90, 100.0f / 150, 0},
    {"down", {0, -100}, 180, 0, -100.0f / 150},
    {"left", {-100, 0}, 270, -100.0f / 150, 0},
    {"up and right", {60, 60}, 45, 0.4f, 0.4f},
    {"centred but held", {0, 0}, 0, 0, 0},
    {"past the ring, up", {0, 300}, 0, 0, 1},
};

TEST_F(JoystickTest, PointerAnglesAndAxes) {
  Build(JoystickMode::Fixed);
  const Vector2 centre = RingCentre();
  for (const AngleRow& row : kAngles) {
    SCOPED_TRACE(row.Case);
    // Half a pixel per canvas unit turns the push into pixels. The longest push, 300 units up,
    // still lands on the touch area, which reaches 350 units above the ring's centre.
    UIInput::PointerDown(3, centre + row.Push * 0.5f);
    host.Step();
    EXPECT_TRUE(Stick->IsHeld());
    EXPECT_NEAR(Stick->AngleDegrees(), row.Angle, 1e-3f);
    EXPECT_NEAR(Stick->Horizontal(), row.Horizontal, 1e-4f);
    EXPECT_NEAR(Stick->Vertical(), row.Vertical, 1e-4f);
    // The knob shows the push, kept inside the ring.
    const Vector2 shown{row.Horizontal * 150 * 0.5f, row.Vertical * 150 * 0.5f};
    // In the row past the ring the finger is 150 pixels from the centre, but the knob stops at 75,
    // the ring's radius in pixels.
    EXPECT_TRUE(Near(KnobCentre(), centre + shown));
    UIInput::PointerUp(3, centre + row.Push * 0.5f);
    host.Step();
    EXPECT_FALSE(Stick->IsHeld());
    EXPECT_EQ(Stick->AngleDegrees(), 0.0f);
    EXPECT_TRUE(Near(KnobCentre(), centre));
  }
}

TEST_F(JoystickTest, KeysDriveTheSameAngles) {
  Build(JoystickMode::Fixed);
  for (const AngleRow& row : kAngles) {
    SCOPED_TRACE(row.Case);
    // Normalising drops the length of the push, so only the angle is compared here and not the
    // axes.
    const Vector2 keys = row.Push.Normalized();
    Stick->SetExternalInput(keys);
    // Zero input counts as letting go, unlike a finger resting on the centre, which holds the
    // stick at angle 0. No frame is stepped, so the input must take effect at once.
    EXPECT_EQ(Stick->IsHeld(), keys.SqrMagnitude() > 0) ;
    EXPECT_NEAR(Stick->AngleDegrees(), row.Angle, 1e-3f);
  }
  Stick->SetExternalInput({});
  EXPECT_FALSE(Stick->IsHeld());
}

TEST_F(JoystickTest, AngleConventionAtTheEdges) {
  struct Row {
    Vector2 Direction;
    float Angle;
  };
  const Row rows[] = {
      {{0, 0}, 0},
      {{0, 1}, 0},
      {{1, 0}, 90},
      {{0, -1}, 180},
      {{-1, 0}, 270},
      {{-1, 1}, 315},
      {{-1e-8f, 1}, 0},  // a hair left of up is still up, never 360
  };
  // The last direction is about -6e-7 degrees from up. Adding a full turn to that in float rounds
  // to exactly 360, which the upper bound forbids.
  for (const Row& r : rows) {
    const float a = Joystick::AngleOf(r.Direction);
    EXPECT_NEAR(a, r.Angle, 1e-3f) << r.Direction.x << ", " << r.Direction.y;
    EXPECT_LT(a, 360.0f);
  }
}

TEST_F(JoystickTest, KnobFollowsADragAndOneFingerHoldsIt) {
  Build(JoystickMode::Fixed);
  const Vector2 centre = RingCentre();
  UIInput::PointerDown(0, centre);
  UIInput::PointerMove(0, centre + Vector2{2, 0});  // under any drag threshold
  host.Step();
  // Two pixels are 4 canvas units, out of a radius of 150.
  EXPECT_NEAR(Stick->Horizontal(), 4.0f / 150, 1e-4f);
  // A second finger landing on the stick does not take it over.
  UIInput::PointerDown(1, centre + Vector2{0, -50});
  UIInput::PointerUp(1, centre + Vector2{0, -50});
  host.Step();
  EXPECT_TRUE(Stick->IsHeld());
  // The second finger pressed below the centre, which would read as 180. Staying at 90 shows that
  // the first finger still steers, and its hold outlasts the other's release.
  EXPECT_NEAR(Stick->AngleDegrees(), 90, 1e-3f);
  UIInput::PointerMove(0, centre + Vector2{-30, 0});
  host.Step();
  EXPECT_NEAR(Stick->AngleDegrees(), 270, 1e-3f);
}

TEST_F(JoystickTest, FloatingRingAppearsUnderTheThumb) {
  Build(JoystickMode::Floating);
  EXPECT_FALSE(Stick->Background->GetGameObject()->ActiveSelf());
  // Inside the touch area but away from the ring's resting place, so the ring has to move to pass.
  const Vector2 thumb = ScreenAt({-400, -700});
  UIInput::PointerDown(0, thumb);
  host.Step();
  EXPECT_TRUE(Stick->Background->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Near(RingCentre(), thumb));
  EXPECT_TRUE(Stick->IsHeld());
  UIInput::PointerMove(0, thumb + Vector2{0, 40});
  host.Step();
  // The angle is taken from where the thumb landed, now the ring's centre, so sliding straight up
  // reads as 0.
  EXPECT_NEAR(Stick->AngleDegrees(), 0, 1e-3f);
  UIInput::PointerUp(0, thumb + Vector2{0, 40});
  host.Step();
  EXPECT_FALSE(Stick->Background->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Stick->IsHeld());
}

// Sticks list themselves as they are made, hidden ones too, and leave once removed.
TEST_F(JoystickTest, EveryStickThereIsIsListedInTheOrderMade) {
  // The list is reached without an instance, so no stick from an earlier test may linger in it.
  EXPECT_TRUE(Joystick::All().empty());
  Build(JoystickMode::Fixed);
  GameObject* hidden = Box("Hidden", {270, -500}, {300, 300});
  // Hidden before the stick is added, so that stick is never active and must be listed all the
  // same.
  hidden->SetActive(false);
  Joystick* second = hidden->AddComponent<Joystick>();
  Joystick* third = Box("Third", {0, 0}, {300, 300})->AddComponent<Joystick>();
  EXPECT_EQ(Joystick::All(), (std::vector<Joystick*>{Stick, second, third}));

  // One stick goes with its whole object and the other as a component alone; both must leave the
  // list.
  Destroy(Stick->GetGameObject());
  Destroy(third);
  EXPECT_EQ(Joystick::All().size(), 3u) << "still there until the frame ends";
  host.Step();
  EXPECT_EQ(Joystick::All(), (std::vector<Joystick*>{second}));
}

TEST_F(JoystickTest, HiddenStickIsNotHeld) {
  Build(JoystickMode::Fixed);
  UIInput::PointerDown(0, RingCentre() + Vector2{40, 0});
  host.Step();
  // A finger and direct input now both push the stick. Hiding it must drop both at once, as no
  // frame is stepped before the checks.
  Stick->SetExternalInput({0, 1});
  Stick->GetGameObject()->SetActive(false);
  EXPECT_FALSE(Stick->IsHeld());
  EXPECT_EQ(Stick->Direction(), Vector2{});
}

}  // namespace
}  // namespace uitest
