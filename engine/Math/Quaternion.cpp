/*
 * Builds rotations from angles, axes and directions, blends between them, and turns them back into
 * angles. The constructors fall back to the identity when a direction is too short to use, and
 * most results pass through Normalized to remove rounding drift. Since q and -q are the same
 * rotation, the blends flip one input when the dot product is negative. Euler and EulerAngles
 * share one axis order and must change together.
 */
#include "engine/Math/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // A quaternion stores the sine and cosine of half the turn, hence the 0.5.
  const float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
  Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.Normalized();
  // Normalized returns exactly zero for a very short axis, so this comparison is enough.
  if (n.SqrMagnitude() == 0.0f) return Identity();
  float h = deg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Solves for the largest usable component first, because s divides the others and must not be near
// zero. A half turn about y has tr = -1, so the first formula would divide by zero; the m11 branch
// gets s = 4 and y = 1 instead. The three axes must be unit length and perpendicular.
static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // Columns r, u, f of the rotation matrix.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float tr = m00 + m11 + m22;
  Quaternion q;
  if (tr > 0.0f) {
    float s = std::sqrt(tr + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  // In these axes up × forward is right: (0, 1, 0) × (0, 0, 1) = (1, 0, 0). Swapping the operands
  // would mirror the basis.
  Vector3 r = Vector3::Cross(up, f);
  if (r.SqrMagnitude() < 1e-12f) {
    // Forward parallel to up: any right axis perpendicular to forward will do.
    r = Vector3::Cross(Vector3::Forward(), f);
    // Forward itself lies along z, so the first substitute vanished as well.
    if (r.SqrMagnitude() < 1e-12f) r = Vector3::Cross(Vector3::Right(), f);
  }
  r = r.Normalized();
  // Up is worked out anew from f and r, so the caller's up need not be perpendicular to forward.
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.Normalized(), b = to.Normalized();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-7f) return Identity();
  // Opposite directions have no cross product to turn about, so any axis perpendicular to a
  // serves; the second try covers a lying along x.
  if (d <= -1.0f + 1e-7f) {
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-12f) axis = Vector3::Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // (a × b, 1 + d) points along the half-angle quaternion, so normalising avoids trigonometry. At
  // 90 degrees both parts are 1 long and become 0.707, a half angle of 45. A zero input gives c =
  // 0 and d = 0, hence the identity.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::fabs(Dot(a, b));
  // acos is too coarse this close to 1: treat as the same rotation.
  if (d > 1.0f - 1e-6f) return 0.0f;
  return 2.0f * std::acos(std::fmin(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(theta) approaches zero and the division below loses precision;
  // a straight blend is almost identical there.
  if (d > 0.9995f) return LerpUnclamped(a, b, t);
  float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  // The zero test also keeps the division below valid when maxDegrees is negative. With 90 degrees
  // between them and a limit of 30, t is 1/3.
  if (angle <= maxDegrees || angle == 0.0f) return to;
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

static float WrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix of q = Ry·Rx·Rz: m12 = -sin(x), m02 = cos x sin y, m22 = cos x cos y,
  // m10 = cos x sin z, m11 = cos x cos z.
  Quaternion q = Normalized();
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  float ex, ey, ez;
  // Rounding can push the value just past 1, where asin gives not-a-number. As asin spans only
  // -90..90, other angles may come back than went in: Euler(100, 0, 0) returns (80, 180, 180), the
  // same rotation.
  const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  ex = std::asin(sx);
  // Near the poles cos x vanishes and all four atan2 inputs with it, leaving only rounding noise.
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: put the whole turn into y.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    // With z taken as 0 the matrix is Ry·Rx, where m20 is -sin y and m00 is cos y.
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

}  // namespace engine
