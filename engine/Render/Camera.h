#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Ray.h"
#include "engine/Math/Rect.h"

namespace engine {

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

// A view of the scene: perspective or orthographic, looking along its object's +z.
// Screen points are in pixels with the origin at the bottom left; their z is the distance
// in world units in front of the camera.
class Camera : public Component {
 public:
  bool Orthographic = false;
  float FieldOfView = 60.0f;  // vertical, degrees
  float OrthographicSize = 5.0f;  // half the view height in world units
  float NearClipPlane = 0.3f;
  float FarClipPlane = 1000.0f;
  float Depth = 0;  // cameras draw in increasing depth
  CameraClear ClearFlags = CameraClear::Skybox;
  Color BackgroundColor{0.19f, 0.3f, 0.47f, 1};
  uint32_t CullingMask = 0xFFFFFFFFu;
  Rect ViewportRect{0, 0, 1, 1};  // normalised

  float Aspect() const;
  Rect PixelRect() const;
  Matrix4x4 ProjectionMatrix() const;
  // World to view space (left-handed, +z forward), ignoring the object's scale.
  Matrix4x4 WorldToCameraMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // The first enabled camera tagged "MainCamera" (in the order cameras were enabled).
  static Camera* Main();
  // Every enabled camera in an active object, by increasing Depth.
  static std::vector<Camera*> AllCameras();

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
