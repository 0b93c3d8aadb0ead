#include <gtest/gtest.h>

#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"

namespace {

using namespace engine;

// Every Lerp holds t to [0, 1]: a factor such as 10 × frame time on a long frame must land on
// the target, never past it. The unclamped forms go on beyond either end.
TEST(LerpClamp, EveryLerpStopsAtItsEnds) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0, 40, 0);
  const struct {
    float T;
    float Expected;  // share of the way from start to end after clamping
  } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.3f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.T);
    EXPECT_NEAR(Mathf::Lerp(0, 10, c.T), 10 * c.Expected, 1e-5f);
    EXPECT_NEAR(Vector3::Lerp({}, {10, 0, 0}, c.T).x, 10 * c.Expected, 1e-5f);
    EXPECT_NEAR(Vector2::Lerp({}, {10, 0}, c.T).x, 10 * c.Expected, 1e-5f);
    EXPECT_NEAR(Color::Lerp({0, 0, 0, 0}, {1, 1, 1, 1}, c.T).r, c.Expected, 1e-5f);
    // Normalised lerp of a 40° turn: the yaw reached, compared as a heading.
    const Vector3 lerped = Quaternion::Lerp(from, to, c.T) * Vector3::Forward();
    const Vector3 slerped = Quaternion::Slerp(from, to, c.T) * Vector3::Forward();
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), slerped, Vector3::Up()), 40 * c.Expected, 1e-2f);
    const float lerpYaw = Vector3::SignedAngle(Vector3::Forward(), lerped, Vector3::Up());
    EXPECT_GE(lerpYaw, -1e-3f);
    EXPECT_LE(lerpYaw, 40 + 1e-3f);
    if (c.Expected == 0.0f || c.Expected == 1.0f) {
      EXPECT_NEAR(lerpYaw, 40 * c.Expected, 1e-2f);
    }
  }
  EXPECT_NEAR(Mathf::LerpUnclamped(0, 10, 2), 20, 1e-5f);
  EXPECT_NEAR(Vector3::LerpUnclamped({}, {10, 0, 0}, -1).x, -10, 1e-5f);
  const Vector3 beyond = Quaternion::LerpUnclamped(from, to, 1.5f) * Vector3::Forward();
  EXPECT_GT(Vector3::SignedAngle(Vector3::Forward(), beyond, Vector3::Up()), 41.0f);
}

}  // namespace
