/*
 * 3D value type on which the matrix and quaternion code is built. Static functions take their
 * operands by value and return a new vector; Normalize, the compound assignments and the writable
 * index change the object in place. Short or zero vectors give zero vectors or zero angles instead
 * of dividing by almost nothing, and other code tests for those exact zeros.
 */
#pragma once
#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Math/Vector2.h"

namespace engine {

// 3D vector in a left-handed, y-up world: x right, y up, z forward.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
  // Explicit both ways, so that z is never added or dropped by an unnoticed conversion.
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    float m = Magnitude();
    // At 1e-5 or shorter the result is exactly zero. Quaternion::AngleAxis and LookRotation
    // compare with that zero to detect a missing direction.
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  void Normalize() { *this = Normalized(); }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: Cross(Up, Forward) is Right, and swapping them gives Left. Parallel vectors
  // give zero.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude(); }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
    Vector3 d{target.x - cur.x, target.y - cur.y, target.z - cur.z};
    float dist = d.Magnitude();
    // Returning target itself avoids rounding error on arrival. The zero test keeps 0 / 0 out of
    // the next line when maxDelta is negative.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return {cur.x + d.x / dist * maxDelta, cur.y + d.y / dist * maxDelta, cur.z + d.z / dist * maxDelta};
  }
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    // A zero normal projects to zero, so ProjectOnPlane then returns v unchanged.
    if (sq < Mathf::Epsilon) return {};
    // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) on (0, 2,
    // 0) gives 8 / 4 = 2, hence (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sq);
  }
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
  // Unlike Project, this needs a unit normal. (1, -1, 0) against (0, 1, 0) has dot -1 and becomes
  // (1, 1, 0).
  static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
  // Unsigned angle between two directions in degrees.
  static float Angle(Vector3 a, Vector3 b) {
    float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // Without a direction on one side there is no angle to measure, so it is 0.
    if (d < 1e-15f) return 0.0f;
    // The clamp keeps rounding from handing acos a value outside -1..1, which would yield
    // not-a-number.
    return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Angle from a to b in degrees, its sign taken from the axis.
  static float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    float ang = Angle(a, b);
    // The cross product points along the axis for a positive turn: about Up, Forward to Right is
    // 90 and Right to Forward is -90. Only the sign comes from the axis; the size is the full
    // angle between a and b, not one measured in the plane around it.
    return Dot(axis, Cross(a, b)) < 0.0f ? -ang : ang;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.SqrMagnitude();
    // Comparing squares spares the square root for vectors within the limit. An infinite maxLength
    // never gets here, which the SmoothDamp overload without a speed cap relies on.
    if (sq > maxLength * maxLength) return v.Normalized() * maxLength;
    return v;
  }
  // Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give (1,
  // 3, 0). fmin and fmax prefer a number over not-a-number.
  static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
  static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
  // Critically damped spring on vectors; clamps by length and never overshoots the target.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, deltaTime);
  }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  // Returns a reference, so components can be written by index. Any index other than 0 or 1
  // reaches z, with no range check.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  // Equality within 1e-5 in length, as game code compares positions.
  bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
  // Bit-for-bit the same components (== allows a tiny distance).
  static bool Exactly(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
