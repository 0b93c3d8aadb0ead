/*
 * Builds transform and projection matrices, multiplies and inverts them, and applies them to
 * points and directions. Most code goes through At(row, col), which hides the column-first
 * storage; TRS and Inverse touch the storage directly and depend on its layout. A product applies
 * its right-hand matrix first. A default matrix is the identity, and several functions rely on
 * that for the elements they do not write.
 */
#include "engine/Math/Matrix4x4.h"

#include <cmath>

namespace engine {

// Each of the first three columns is a scaled axis turned by q, so a point is scaled, then
// rotated, then moved. With s.x = 2 and a 90 degree turn about y, the first column is (0, 0, -2).
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  Vector3 cx = q * Vector3{s.x, 0, 0};
  Vector3 cy = q * Vector3{0, s.y, 0};
  Vector3 cz = q * Vector3{0, 0, s.z};
  r.m[0][0] = cx.x; r.m[0][1] = cx.y; r.m[0][2] = cx.z; r.m[0][3] = 0;
  r.m[1][0] = cy.x; r.m[1][1] = cy.y; r.m[1][2] = cy.z; r.m[1][3] = 0;
  r.m[2][0] = cz.x; r.m[2][1] = cz.y; r.m[2][2] = cz.z; r.m[2][3] = 0;
  r.m[3][0] = t.x;  r.m[3][1] = t.y;  r.m[3][2] = t.z;  r.m[3][3] = 1;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) { return TRS(t, Quaternion::Identity(), Vector3::One()); }

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
  Matrix4x4 r;
  // Cotangent of half the vertical angle: 90 degrees gives 1, and a narrower angle gives a larger
  // factor, which magnifies the image.
  const float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
  // The matrix starts as the identity, and its 1 in the bottom right corner would otherwise be
  // added to clip w.
  for (auto& col : r.m)
    for (float& v : col) v = 0;
  r.At(0, 0) = f / aspect;
  r.At(1, 1) = f;
  // View space looks down +z; clip w = z.
  r.At(2, 2) = (farZ + nearZ) / (farZ - nearZ);
  // Together with the term above, this sends nearZ to -1 and farZ to 1 after the divide. For 1 and
  // 3 the terms are 2 and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3.
  r.At(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
  r.At(3, 2) = 1.0f;
  return r;
}

// Maps each range linearly to -1..1: with l = 0 and rr = 800, x = 0 goes to -1 and x = 800 to 1.
// The bottom row stays that of the identity, so w remains 1. The two ends of each range must
// differ, since their difference is a divisor.
Matrix4x4 Matrix4x4::Orthographic(float l, float rr, float b, float t, float n, float f) {
  Matrix4x4 r;
  r.At(0, 0) = 2.0f / (rr - l);
  r.At(1, 1) = 2.0f / (t - b);
  r.At(2, 2) = 2.0f / (f - n);
  r.At(0, 3) = -(rr + l) / (rr - l);
  r.At(1, 3) = -(t + b) / (t - b);
  r.At(2, 3) = -(f + n) / (f - n);
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      // Row of the left matrix against column of the right one, so (a * b) applied to a point
      // equals a applied to the result of b.
      float s = 0;
      for (int k = 0; k < 4; ++k) s += At(row, k) * b.At(k, col);
      r.At(row, col) = s;
    }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
  float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
  float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
  float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
  // A w of 1 needs no divide, and a w of 0 has no finite point, so x, y and z are then returned
  // undivided.
  if (w != 0.0f && w != 1.0f) return {x / w, y / w, z / w};
  return {x, y, z};
}

// Skips the bottom row, so it matches MultiplyPoint only where that row is 0, 0, 0, 1, as TRS
// makes it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out the translation column, as directions have no position. Scale still applies, so a
// unit vector may not stay unit length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Reads the storage as 16 floats in a row, so a[4] is m[1][0]. The result is written in the same
  // order; mixing the two layouts would give the transpose.
  const float* a = &m[0][0];
  float inv[16];
  // inv collects the adjugate, the transposed cofactors; dividing it by the determinant gives the
  // inverse.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first four stored elements, reusing cofactors already worked out above.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // With a determinant this close to zero the identity is returned, with no other signal. A
  // uniform scale of 1e-7 has determinant 1e-21 and takes this path too.
  if (std::fabs(det) < 1e-20f) return r;
  float* o = &r.m[0][0];
  for (int i = 0; i < 16; ++i) o[i] = inv[i] / det;
  return r;
}

}  // namespace engine
