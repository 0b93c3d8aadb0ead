/*
 * Owns the vertex and index arrays of a mesh shape and lends them to the physics world.
 */
#include "engine/Physics/MeshCollider.h"

#include "engine/Core/GameObject.h"

namespace engine {

MeshCollider::MeshCollider(std::vector<Vector3> vertices, std::vector<int> triangles)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  GeometryChanged();
}

ColliderGeometry MeshCollider::Geometry() const {
  ColliderGeometry g;
  g.Kind = ColliderShape::Mesh;
  g.Center = Center();
  // Pointers into this component, not copies: they must not be used after it is destroyed, and
  // SetMesh changes what they show.
  g.Vertices = &vertices_;
  g.Triangles = &triangles_;
  return g;
}

MeshCollider* MeshCollider::AddPlane(GameObject* go, float sizeX, float sizeZ) {
  const float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  // Sizes 2 and 4 give corners at x = ±1, z = ±2. Triangle 0, 1, 2 has edges (0,0,4) and (2,0,4),
  // whose cross product (0,8,0) points up.
  return go->AddComponent<MeshCollider>(std::vector<Vector3>{{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}},
                                        std::vector<int>{0, 1, 2, 0, 2, 3});
}

}  // namespace engine
