/*
 * Stateless scalar helpers for blending, stepping and angles. Clamp01 bounds the factor in the
 * clamped variants, and Repeat is the base of the cyclic ones: DeltaAngle wraps through it, and
 * MoveTowardsAngle and LerpAngle build on DeltaAngle. The spring keeps its velocity in the
 * caller's variable, so the same one must be passed back on each step.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers with the conventions the game relies on: Lerp clamps t, angles in degrees.
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest normal float, not the rounding step near 1: adding it to 1 changes nothing.
  static constexpr float Epsilon = 1.17549435e-38f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends give 0 instead of a division by zero; reversed ends work, so (20, 10, 15) gives
  // 0.5.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
  }
  // Shortest signed difference from a to b in degrees, in (-180, 180].
  static float DeltaAngle(float a, float b) {
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
  }
  static float MoveTowardsAngle(float cur, float target, float maxDelta) {
    float d = DeltaAngle(cur, target);
    // From 350 to 10, d is 20, so a step of 5 returns 355. Within reach the target comes back as
    // given; otherwise the result is not wrapped.
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(cur, cur + d, maxDelta);
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  // Floor makes negatives wrap upward: -1 with len 360 gives 359. The clamp catches rounding that
  // lands just outside the range.
  static float Repeat(float t, float len) { return Clamp(t - std::floor(t / len) * len, 0.0f, len); }
  static float PingPong(float t, float len) {
    // One cycle is up and back, hence twice len: t = 5 with len 3 gives 3 - |5 - 3| = 1.
    t = Repeat(t, len * 2.0f);
    return len - std::fabs(t - len);
  }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger value; the Epsilon term lets two values at or next to
    // zero still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Critically damped spring towards target; never overshoots it.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
  }
  // Under the default rounding mode halves go to the even neighbour: 0.5 gives 0, while 1.5 and
  // 2.5 both give 2.
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

}  // namespace engine
