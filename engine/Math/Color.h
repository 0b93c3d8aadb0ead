/*
 * Defines a four-channel colour value whose arithmetic works channel by channel, alpha included.
 * Only Lerp clamps, and it clamps its fraction, not the channels, so sums, differences and
 * products can leave 0..1.
 */
#pragma once
#include "engine/Math/Mathf.h"

namespace engine {

// Linear RGBA colour, each channel 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // From 0..255 channels.
  static constexpr Color Rgb255(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  static Color Lerp(Color x, Color y, float t) {
    // Fractions outside 0..1 give the end colours; halfway from Red to Blue is (0.5, 0, 0.5, 1).
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Scales alpha too, so halving White gives (0.5, 0.5, 0.5, 0.5), not an opaque grey.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Exact comparison: colours reached by different arithmetic may differ in the last bit and
  // compare unequal.
  bool operator==(const Color& o) const = default;
};

}  // namespace engine
