/*
 * 2D value type whose operations return new vectors, apart from the compound assignments. Lengths,
 * distances and steps all go through Magnitude. Very short vectors get a defined result instead of
 * a division by almost zero, so callers need no check of their own.
 */
#pragma once
#include <cmath>

#include "engine/Math/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    float m = Magnitude();
    // At 1e-5 or shorter the result is exactly zero, not a unit vector.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
    Vector2 d{target.x - cur.x, target.y - cur.y};
    float dist = d.Magnitude();
    // The zero test covers a negative maxDelta at the target, where the division below would be 0
    // / 0. From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the result (1.2, 1.6).
    if (dist <= maxDelta || dist == 0.0f) return target;
    return {cur.x + d.x / dist * maxDelta, cur.y + d.y / dist * maxDelta};
  }
  // Unsigned angle between two directions in degrees.
  static float Angle(Vector2 a, Vector2 b) {
    float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // A zero-length input has no direction, so the angle is reported as 0.
    if (d < 1e-15f) return 0.0f;
    // Rounding can carry the cosine just past 1 or -1, where acos returns not-a-number.
    return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Equality within 1e-5 in length, as game code compares positions.
  bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

// Allows the scalar on the left as well, with the same result.
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
