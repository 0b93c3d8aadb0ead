#pragma once
#include "engine/Physics/Collider.h"

namespace engine {

// An oriented box of full edge lengths Size, scaled per axis.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vector3 size = {1, 1, 1}, Vector3 center = {});
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size);
  ColliderGeometry Geometry() const override;

 private:
  Vector3 size_;
};

}  // namespace engine
