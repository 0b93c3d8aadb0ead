#pragma once
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace engine {

// Column-major 4×4 matrix (m[col][row]) acting on column vectors.
struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4x4 Identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Translate(Vector3 t);
  // Perspective projection to OpenGL clip space, looking down +z (left-handed view space).
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);

  float& At(int row, int col) { return m[col][row]; }
  float At(int row, int col) const { return m[col][row]; }

  Matrix4x4 operator*(const Matrix4x4& b) const;
  Vector3 MultiplyPoint(Vector3 p) const;       // with perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine only
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 Inverse() const;
  Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace engine
