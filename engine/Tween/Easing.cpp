/*
 * Maps an elapsed fraction to an eased one with a closed-form curve for each Ease value. Evaluate
 * settles the ends first, so the formulas only see x strictly between 0 and 1; powers and bounces
 * go through the local helpers. Apart from InOutSine, the InOut curves join two halves at x = 0.5.
 * No state is kept between calls.
 */
#include "engine/Tween/Easing.h"

#include <cmath>

#include "engine/Math/Mathf.h"

namespace engine {

namespace {

// Weight of the term that pulls against the cubic in the back curves. At this value InBack dips to
// about -0.1 and OutBack peaks near 1.1.
constexpr float kBack = 1.70158f;
// Each InOutBack half is drawn at half height, so the larger weight keeps its overshoot at about
// 0.1 too.
constexpr float kBackInOut = kBack * 1.525f;
// Multiplied by 10x, this makes the sine repeat every 0.3 of x; the InOut factor below, with 20x,
// repeats every 0.225.
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

// Four parabolas of equal steepness. As n equals d * d, the first reaches 1 at x = 1 / d; the
// later ones are centred on their low point and raised so that they meet at 1. For x = 0.5 the
// second applies: 7.5625 * 0.04545² + 0.75 = 0.765625.
float OutBounce(float x) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (x < 1.0f / d) return n * x * x;
  if (x < 2.0f / d) {
    x -= 1.5f / d;
    return n * x * x + 0.75f;
  }
  if (x < 2.5f / d) {
    x -= 2.25f / d;
    return n * x * x + 0.9375f;
  }
  x -= 2.625f / d;
  return n * x * x + 0.984375f;
}

float InPower(float x, int power) { return std::pow(x, static_cast<float>(power)); }
float OutPower(float x, int power) { return 1.0f - std::pow(1.0f - x, static_cast<float>(power)); }
// The factor 2^(p - 1) brings the first half to 0.5 at the joint: for power 3, 4 * 0.125 = 0.5.
float InOutPower(float x, int power) {
  const float p = static_cast<float>(power);
  return x < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(x, p) : 1.0f - std::pow(-2.0f * x + 2.0f, p) / 2.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float x) {
  // The negated test also sends NaN to 0, which x <= 0 would let through.
  if (!(x > 0.0f)) return 0.0f;
  // The ends can't be left to the formulas: OutExpo at x = 1 would give 1 - 2^-10, about 0.999.
  if (x >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return x;
    case Ease::InSine: return 1.0f - std::cos(x * Mathf::PI / 2.0f);
    case Ease::OutSine: return std::sin(x * Mathf::PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * x) - 1.0f) / 2.0f;
    case Ease::InQuad: return x * x;
    case Ease::OutQuad: return 1.0f - (1.0f - x) * (1.0f - x);
    case Ease::InOutQuad: return x < 0.5f ? 2.0f * x * x : 1.0f - (-2.0f * x + 2.0f) * (-2.0f * x + 2.0f) / 2.0f;
    case Ease::InCubic: return InPower(x, 3);
    case Ease::OutCubic: return OutPower(x, 3);
    case Ease::InOutCubic: return InOutPower(x, 3);
    case Ease::InQuart: return InPower(x, 4);
    case Ease::OutQuart: return OutPower(x, 4);
    case Ease::InOutQuart: return InOutPower(x, 4);
    case Ease::InQuint: return InPower(x, 5);
    case Ease::OutQuint: return OutPower(x, 5);
    case Ease::InOutQuint: return InOutPower(x, 5);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * x - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * x);
    case Ease::InOutExpo:
      return x < 0.5f ? std::pow(2.0f, 20.0f * x - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * x + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - x * x);
    case Ease::OutCirc: return std::sqrt(1.0f - (x - 1.0f) * (x - 1.0f));
    case Ease::InOutCirc:
      return x < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * x * x)) / 2.0f
                      : (std::sqrt(1.0f - (-2.0f * x + 2.0f) * (-2.0f * x + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack: return (kBack + 1.0f) * x * x * x - kBack * x * x;
    case Ease::OutBack: {
      const float y = x - 1.0f;
      return 1.0f + (kBack + 1.0f) * y * y * y + kBack * y * y;
    }
    case Ease::InOutBack:
      return x < 0.5f ? (4.0f * x * x * ((kBackInOut + 1.0f) * 2.0f * x - kBackInOut)) / 2.0f
                      : ((2.0f * x - 2.0f) * (2.0f * x - 2.0f) * ((kBackInOut + 1.0f) * (2.0f * x - 2.0f) + kBackInOut) +
                         2.0f) /
                            2.0f;
    // The phase offsets put the sine at -1 where the curve must meet its end: here at x = 1, in
    // OutElastic at x = 0, and in InOutElastic at the joint.
    case Ease::InElastic: return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * kElastic);
    case Ease::OutElastic: return std::pow(2.0f, -10.0f * x) * std::sin((10.0f * x - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
      return x < 0.5f ? -(std::pow(2.0f, 20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * kElasticInOut)) / 2.0f
                      : (std::pow(2.0f, -20.0f * x + 10.0f) * std::sin((20.0f * x - 11.125f) * kElasticInOut)) / 2.0f +
                            1.0f;
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - x);
    case Ease::OutBounce: return OutBounce(x);
    case Ease::InOutBounce:
      // x = 0.25 gives (1 - OutBounce(0.5)) / 2 = 0.1171875.
      return x < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * x)) / 2.0f : (1.0f + OutBounce(2.0f * x - 1.0f)) / 2.0f;
  }
  // A value outside the enumerators falls through to here and acts as Linear.
  return x;
}

}  // namespace engine
