/*
 * Maps points between world, viewport and screen space, and keeps the list of enabled cameras.
 * Screen conversions go through the viewport ones, which apply the field of view or orthographic
 * size directly instead of using ProjectionMatrix. The list is filled by OnEnable and emptied by
 * OnDisable, and both Main and AllCameras read it.
 */
#include "engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Input.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"

namespace engine {

Rect Camera::PixelRect() const {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {ViewportRect.x * w, ViewportRect.y * h, ViewportRect.width * w, ViewportRect.height * h};
}

float Camera::Aspect() const {
  Rect r = PixelRect();
  // A viewport of no height counts as square, which avoids a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (Orthographic) {
    const float h = OrthographicSize, w = h * Aspect();
    return Matrix4x4::Orthographic(-w, w, -h, h, NearClipPlane, FarClipPlane);
  }
  return Matrix4x4::Perspective(FieldOfView, Aspect(), NearClipPlane, FarClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  // Unit scale keeps view depth in world units even when the object is scaled.
  return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 v = WorldToCameraMatrix().MultiplyPoint3x4(world);
  float nx, ny;
  if (Orthographic) {
    nx = v.x / (OrthographicSize * Aspect());
    ny = v.y / OrthographicSize;
  } else {
    const float t = std::tan(FieldOfView * Mathf::Deg2Rad * 0.5f);
    // Keeps the division finite for points level with the camera. With a 60 degree view, t is
    // about 0.577, so a point 5.77 up at depth 10 gives ny = 1, the top edge.
    const float z = std::fabs(v.z) > 1e-6f ? v.z : 1e-6f;
    nx = v.x / (z * t * Aspect());
    ny = v.y / (z * t);
  }
  // z stays signed: a point behind the camera has negative z, and in perspective its x and y come
  // out mirrored, so check z before using them.
  return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  const float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
  Vector3 v;
  if (Orthographic) {
    v = {nx * OrthographicSize * Aspect(), ny * OrthographicSize, vp.z};
  } else {
    const float t = std::tan(FieldOfView * Mathf::Deg2Rad * 0.5f);
    // vp.z is depth along the forward axis, not distance along the ray; at depth 0 every
    // perspective point falls on the camera itself.
    v = {nx * vp.z * t * Aspect(), ny * vp.z * t, vp.z};
  }
  const Transform* tr = GetTransform();
  return tr->Position() + tr->Rotation() * v;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 vp = WorldToViewportPoint(world);
  Rect r = PixelRect();
  return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect r = PixelRect();
  return ViewportToWorldPoint(
      {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  if (Orthographic) {
    Vector3 o = ScreenToWorldPoint({screen.x, screen.y, NearClipPlane});
    return Ray(o, GetTransform()->Forward());
  }
  // Any positive depth gives the same direction; depth 0 would leave none. The perspective ray
  // starts at the camera, the orthographic one on the near plane.
  Vector3 p = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
  Vector3 o = GetTransform()->Position();
  return Ray(o, p - o);
}

// Enabled cameras, kept by the cameras themselves so that finding the main camera, which
// game code does often, does not walk the whole scene.
static std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
  auto& v = EnabledCameras();
  // Does nothing when the camera is not listed, so the destructor can call this again after a
  // normal disable.
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// The list holds raw pointers, so a destroyed camera must leave it.
Camera::~Camera() { OnDisable(); }

Camera* Camera::Main() {
  for (Camera* cam : EnabledCameras())
    if (cam->CompareTag("MainCamera")) return cam;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out = EnabledCameras();
  // Sorts a copy, so Main still sees enabling order; the stable sort keeps that order among
  // cameras of equal Depth.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth < b->Depth; });
  return out;
}

}  // namespace engine
