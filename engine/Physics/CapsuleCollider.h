#pragma once
#include "engine/Physics/Collider.h"

namespace engine {

// A capsule along a local axis; Height is the full length including both caps.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1, Vector3 center = {});
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  // 0 = x, 1 = y, 2 = z.
  int Direction() const { return direction_; }
  void SetDirection(int axis);
  ColliderGeometry Geometry() const override;

 private:
  float radius_;
  float height_;
  int direction_;
};

}  // namespace engine
