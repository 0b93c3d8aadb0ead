#pragma once
#include <vector>

#include "engine/Physics/Collider.h"

namespace engine {

// Static triangle mesh (ground, terrain pieces). Always static geometry, even under a
// Rigidbody. Triangles index Vertices three at a time; both faces collide.
class MeshCollider final : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<Vector3> vertices, std::vector<int> triangles);
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  const std::vector<int>& Triangles() const { return triangles_; }
  ColliderGeometry Geometry() const override;

  // A flat rectangle of sizeX × sizeZ centred on the local origin, facing up.
  static MeshCollider* AddPlane(GameObject* go, float sizeX, float sizeZ);

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace engine
