/*
 * Pins down the conventions of the math types with small tables of inputs and expected results:
 * rotation order and signs, angle ranges, clamping, damping and matrix inverses. The rotation
 * tests mostly turn a known vector and compare where it lands, since two different sets of Euler
 * angles can describe one rotation. ExpectNear does the vector comparisons, and the tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math/MathTypes.h"

using namespace engine;

namespace {

// The tolerance applies to each component by itself, not to the distance between the vectors.
// Failures do not end the test, so later rows are still checked.
void ExpectNear(Vector3 a, Vector3 b, float tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Rows turning about a single axis fix the signs; the {90, 90, 90} rows fix the order, since
// another order would send the vectors elsewhere.
TEST(Quaternion, EulerAppliesZThenXThenYAboutWorldAxes) {
  struct Row {
    Vector3 Euler, In, Out;
  } rows[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // positive yaw turns +z toward +x
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // positive pitch turns +z down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // positive roll turns +x up
      // z first: +x → +y; then x 90: +y → +z; then y 90: +z → +x.
      {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
      // z first leaves +z alone; x 90: +z → -y; y 90 leaves -y.
      {{90, 90, 90}, {0, 0, 1}, {0, -1, 0}},
      {{0, -45, 0}, {0, 0, 1}, {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
  };
  for (auto& r : rows) ExpectNear(Quaternion::Euler(r.Euler) * r.In, r.Out, 1e-5f, "euler");
}

// Negative angles come back with a full turn added, so −10 reads as 350. A caller comparing pitch
// with a negative limit has to convert it first.
TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
  struct Row {
    Vector3 In, Out;
  } rows[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{45, 180, 5}, {45, 180, 5}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (auto& r : rows) ExpectNear(Quaternion::Euler(r.In).EulerAngles(), r.Out, 1e-3f, "eulerAngles");
  // Straight down: any split of y and z that gives the same rotation is right.
  Quaternion down = Quaternion::Euler(90, 30, 0);
  EXPECT_TRUE(Quaternion::Euler(down.EulerAngles()) == down);
}

// The last two rows look straight along the up vector, where up gives no sideways direction. The
// result must still be a valid rotation with the right forward.
TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
  struct Row {
    Vector3 Forward, Up;
  } rows[] = {
      {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}},
      {{1, -1, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 1, 0}}, {{0, -1, 0}, {0, 1, 0}},
  };
  for (auto& r : rows) {
    Quaternion q = Quaternion::LookRotation(r.Forward, r.Up);
    ASSERT_FALSE(std::isnan(q.w));
    ExpectNear(q * Vector3::Forward(), r.Forward.Normalized(), 1e-5f, "forward");
    Vector3 up = q * Vector3::Up();
    // Tests that up is at right angles to forward, not that it equals the given up: with a tilted
    // or vertical forward it cannot.
    EXPECT_NEAR(Vector3::Dot(up, r.Forward.Normalized()), 0.0f, 1e-5f);
  }
  EXPECT_TRUE(Quaternion::LookRotation({1, 0, 0}) == Quaternion::Euler(0, 90, 0));
  // A zero forward has no direction, and the answer is no rotation.
  EXPECT_TRUE(Quaternion::LookRotation({0, 0, 0}) == Quaternion::Identity());
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
  Quaternion from = Quaternion::Identity(), to = Quaternion::Euler(0, 90, 0);
  // A step larger than the angle left ends on the target: 200 gives 90. A step of 0 stays put.
  struct Row {
    float Max, ExpectYaw;
  } rows[] = {{10, 10}, {45, 45}, {90, 90}, {200, 90}, {0, 0}};
  for (auto& r : rows) {
    Quaternion q = Quaternion::RotateTowards(from, to, r.Max);
    EXPECT_NEAR(q.EulerAngles().y, r.ExpectYaw, 1e-3f) << r.Max;
  }
  EXPECT_NEAR(Quaternion::Angle(from, to), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(to, to), 0.0f, 1e-2f);
}

// From 350 to 10 the short way is 20° through 0, so the midpoint is 0; the long way would give
// 180. Factors outside 0 to 1 return the ends.
TEST(Quaternion, SlerpClampsAndTakesTheShortPath) {
  Quaternion a = Quaternion::Euler(0, 350, 0), b = Quaternion::Euler(0, 10, 0);
  EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerAngles().y, 0.0f, 1e-3f);
  EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
  EXPECT_TRUE(Quaternion::Slerp(a, b, -1.0f) == a);
  ExpectNear(Quaternion::Inverse(b) * (b * Vector3{1, 2, 3}), {1, 2, 3}, 1e-5f, "inverse");
  ExpectNear(Quaternion::AngleAxis(90, {0, 1, 0}) * Vector3::Forward(), {1, 0, 0}, 1e-5f, "angle-axis");
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
  struct Row {
    float From, To, SmoothTime, MaxSpeed;
  } rows[] = {{0, 10, 0.3f, Mathf::Infinity}, {10, -5, 0.1f, Mathf::Infinity}, {0, 100, 0.5f, 20}, {3, 3, 0.2f, 5}};
  for (auto& r : rows) {
    float v = 0, x = r.From;
    // Flips the sign for falling rows, so a positive product means past the target in both
    // directions. From 10 to −5, x = −6 gives (−6 + 5) × −1 = 1.
    const float dir = r.To >= r.From ? 1.0f : -1.0f;
    // 600 frames are 10 s. The row held to speed 20 needs at least 5 s for its 100 units.
    for (int i = 0; i < 600; ++i) {
      x = Mathf::SmoothDamp(x, r.To, v, r.SmoothTime, r.MaxSpeed, 1.0f / 60.0f);
      ASSERT_LE((x - r.To) * dir, 1e-4f) << "overshoot from " << r.From << " to " << r.To;
    }
    EXPECT_NEAR(x, r.To, 1e-3f);
  }
  Vector3 vel{}, p{0, 0, 0};
  const Vector3 target{5, 0, -5};
  for (int i = 0; i < 600; ++i) {
    p = Vector3::SmoothDamp(p, target, vel, 0.2f, 1.0f / 60.0f);
    // The start is the origin, so the target vector is also the direction of travel, and a
    // positive dot product means p has gone past.
    ASSERT_LE(Vector3::Dot(p - target, target), 1e-3f);
  }
  ExpectNear(p, target, 1e-3f, "vector smooth damp");
}

// PingPong with length 1 repeats after 2: 1.5 is on the way back at 0.5, and 2.25 is 0.25 into the
// next round. DeltaAngle takes the short way, 20 and not −340.
TEST(Mathf, ScalarHelpers) {
  struct Row {
    const char* What;
    float Got, Want;
  } rows[] = {
      {"clamp", Mathf::Clamp(5.0f, 0.0f, 3.0f), 3},
      {"lerp clamps", Mathf::Lerp(0, 10, 1.5f), 10},
      {"lerp unclamped", Mathf::LerpUnclamped(0, 10, 1.5f), 15},
      {"move towards", Mathf::MoveTowards(0, 10, 3), 3},
      {"move towards arrives", Mathf::MoveTowards(9, 10, 3), 10},
      {"ping pong rising", Mathf::PingPong(0.5f, 1), 0.5f},
      {"ping pong falling", Mathf::PingPong(1.5f, 1), 0.5f},
      {"ping pong period", Mathf::PingPong(2.25f, 1), 0.25f},
      {"delta angle", Mathf::DeltaAngle(350, 10), 20},
      {"inverse lerp", Mathf::InverseLerp(10, 20, 15), 0.5f},
  };
  for (auto& r : rows) EXPECT_NEAR(r.Got, r.Want, 1e-5f) << r.What;
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Vector3, MoveTowardsAndAngles) {
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0}, 1e-6f, "partial");
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 4), {1, 0, 0}, 1e-6f, "arrives");
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90, 1e-4f);
  // Seen about +y, turning +z toward +x is positive, the same sign as a positive yaw in Euler.
  EXPECT_NEAR(Vector3::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, 1e-4f);
  ExpectNear(Vector3::Cross({1, 0, 0}, {0, 1, 0}), {0, 0, 1}, 1e-6f, "cross");
}

TEST(Matrix4x4, TrsInverseRoundTrip) {
  // Unequal scales together with a rotation and an offset, so an inverse that merely transposed
  // the rotation would fail.
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Vector3 p{0.5f, -1, 2};
  ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f, "inverse");
  // Multiplies in the opposite order to the check above, so the inverse is tested from both sides.
  ExpectNear((m * m.Inverse()).MultiplyPoint(p), p, 1e-4f, "product");
}

}  // namespace
