#pragma once
#include "engine/Physics/Collider.h"

namespace engine {

// A sphere; scaled by the largest axis of the transform's lossy scale.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vector3 center = {});
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  ColliderGeometry Geometry() const override;

 private:
  float radius_;
};

}  // namespace engine
