/*
 * Checks curve evaluation: smooth cubic pieces between keys, end values held outside them, jumps
 * for infinite tangents, and keys kept in time order. A key is written as time, value, incoming
 * tangent and outgoing tangent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Fx/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, ValuesAtAndBetweenKeys) {
  // The leg's lift over a step: up with a steep start, flat at the top, back down.
  const AnimationCurve arc({Keyframe{0, 0, 0, 2.5f}, Keyframe{0.5f, 1, 0, 0}, Keyframe{1, 0, -2.5f, 0}});
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Runs from (0, 2) to (4, 10). At t = 1, u is 0.25 and the ease gives 0.15625, so the value is 2
  // + 8 · 0.15625 = 3.25.
  const AnimationCurve wideEase = AnimationCurve::EaseInOut(0, 2, 4, 10);
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  struct Row {
    const char* name;
    // Points at the curves above, so the table copies none of them.
    const AnimationCurve* curve;
    float t;
    float expected;
  };
  const Row rows[] = {
      {"arc at the first key", &arc, 0.0f, 0.0f},
      // u = 0.2 on the first piece (span 0.5): h10·0.5·2.5 + h01·1 = 0.128·1.25 + 0.104
      {"arc early", &arc, 0.1f, 0.264f},
      {"arc quarter", &arc, 0.25f, 0.65625f},
      {"arc at the top key", &arc, 0.5f, 1.0f},
      {"arc three quarters", &arc, 0.75f, 0.65625f},
      {"arc at the last key", &arc, 1.0f, 0.0f},
      {"arc past the end holds", &arc, 1.3f, 0.0f},
      {"arc before the start holds", &arc, -0.5f, 0.0f},
      {"ease quarter: 3t² - 2t³", &ease, 0.25f, 0.15625f},
      {"ease half", &ease, 0.5f, 0.5f},
      {"ease three quarters", &ease, 0.75f, 0.84375f},
      {"ease past the end holds", &ease, 1.2f, 1.0f},
      {"ease before the start holds", &ease, -1.0f, 0.0f},
      {"wide ease a quarter in", &wideEase, 1.0f, 3.25f},
      {"line", &line, 0.5f, 1.0f},
      {"line later", &line, 1.5f, 3.0f},
      {"line past the end holds", &line, 3.0f, 4.0f},
  };
  for (const Row& r : rows) EXPECT_NEAR(r.curve->Evaluate(r.t), r.expected, 1e-5f) << r.name;
}

TEST(AnimationCurveTest, SingleKeyEmptyAndSteppedCurves) {
  // A curve without keys evaluates to zero rather than failing.
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  const AnimationCurve one({Keyframe{2, 7, 0, 0}});
  EXPECT_EQ(one.Evaluate(-5), 7.0f);
  EXPECT_EQ(one.Evaluate(5), 7.0f);
  const float inf = std::numeric_limits<float>::infinity();
  // Infinite tangents turn the piece into a step: the left value holds right up to the next key,
  // whose own time already gives 5.
  const AnimationCurve step({Keyframe{0, 1, 0, inf}, Keyframe{1, 5, inf, 0}});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, KeysStayOrderedByTime) {
  AnimationCurve c;
  c.AddKey(1.0f, 10.0f);
  c.AddKey(0.0f, 0.0f);
  // AddKey returns the index where the key ended up, here 1, between the keys at 0 and 1.
  EXPECT_EQ(c.AddKey(0.5f, 20.0f), 1);
  ASSERT_EQ(c.Length(), 3);
  EXPECT_EQ(c.Keys()[0].Time, 0.0f);
  EXPECT_EQ(c.Keys()[2].Time, 1.0f);
  EXPECT_EQ(c.Evaluate(0.5f), 20.0f);
  // Keys given out of order are sorted too.
  const AnimationCurve given({Keyframe{1, 1, 0, 0}, Keyframe{0, 0, 0, 0}});
  // With zero tangents the piece is an ease, whose midpoint is 0.5. Unsorted keys would not give a
  // rising piece from 0 to 1.
  EXPECT_NEAR(given.Evaluate(0.5f), 0.5f, 1e-6f);
}

}  // namespace
