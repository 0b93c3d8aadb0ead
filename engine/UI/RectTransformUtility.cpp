/*
 * Projects a screen point onto a rectangle by casting a ray, cutting it with the rectangle's plane
 * and taking the hit into local space, where containment is a comparison against the bounds. The
 * functions keep no state; each builds on the one before and passes a false result up.
 */
#include "engine/UI/RectTransformUtility.h"

#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/UI/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
  if (!cam) return {world.x, world.y};
  const Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, Vector2 screen) {
  if (!cam) return Ray({screen.x, screen.y, -100.0f}, Vector3::Forward());
  return cam->ScreenPointToRay(screen);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector3& worldPoint) {
  worldPoint = {};
  const Ray ray = ScreenPointToRay(cam, screen);
  const Transform* t = rect->GetTransform();
  const Vector3 normal = t->Rotation() * Vector3::Back();
  const float denom = Vector3::Dot(ray.Direction, normal);
  // A ray lying along the plane has no single meeting point, and the division below would blow up.
  // worldPoint stays zero.
  if (std::fabs(denom) < 1e-6f) return false;
  // Signed distance along the ray. An unrotated overlay rectangle at z = 0 gives 100 from the
  // start at z = -100; one at z = -150 gives -50 and is still accepted.
  const float dist = Vector3::Dot(t->Position() - ray.Origin, normal) / denom;
  worldPoint = ray.GetPoint(dist);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector2& localPoint) {
  localPoint = {};
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world)) return false;
  const Vector3 local = rect->GetTransform()->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* cam) {
  // A rectangle scaled to nothing (a pop-up shrunk away) covers no point.
  const Vector3 s = rect->GetTransform()->LossyScale();
  // Tested before the conversion to local space, since a flattened axis cannot be inverted. Only x
  // and y matter, as local z is dropped.
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, cam, local)) return false;
  const Rect r = rect->GetRect();
  // Edges count as inside, so a point on the shared edge of two touching rectangles is in both.
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine
