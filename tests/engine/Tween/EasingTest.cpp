/*
 * Checks Easing::Evaluate against values worked out by hand, then checks the ends of each ease in
 * the enum range. The first test takes one row per ease and input; for example OutQuad at 0.25 is
 * 1 - 0.75² = 0.4375. The second needs exact 0 and 1 at and beyond the ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Tween/Easing.h"

namespace {

using engine::Ease;
using engine::Easing;

TEST(EasingTest, ValuesAtChosenPoints) {
  struct Row {
    Ease ease;
    float x;
    float expected;
  };
  const float back = 1.70158f;
  // InBack dips below zero: at 0.5 its row comes to about -0.088.
  const Row rows[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 1.0f - 1.0f / 32.0f},
      {Ease::OutSine, 1.0f / 3.0f, 0.5f},
      {Ease::InSine, 2.0f / 3.0f, 0.5f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutExpo, 0.1f, 0.5f},
      {Ease::InExpo, 0.9f, 0.5f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::InBack, 0.5f, (back + 1.0f) / 8.0f - back / 4.0f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.15f, 1.0f + std::pow(2.0f, -1.5f)},
  };
  for (const Row& r : rows)
    EXPECT_NEAR(Easing::Evaluate(r.ease, r.x), r.expected, 1e-5f) << "ease " << static_cast<int>(r.ease) << " at " << r.x;
}

TEST(EasingTest, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside) {
  // Relies on the enum being contiguous from Linear to InOutBounce; an ease placed after
  // InOutBounce would not be covered.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << e;
    // Continuous at the ends: a hair inside stays near the end value (circular eases are the steepest).
    EXPECT_NEAR(Easing::Evaluate(ease, 1e-4f), 0.0f, 0.02f) << e;
    // InCirc gives 1 - sqrt(1 - 0.9999²), about 0.986, here, which is 0.014 from the end and sets
    // the size of the tolerance.
    EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-4f), 1.0f, 0.02f) << e;
  }
}

}  // namespace
