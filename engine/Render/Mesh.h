#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// Triangle mesh in object space. Primitives are shared and never change; the front end
// uploads a mesh once per Version.
class Mesh {
 public:
  std::string Name;
  std::vector<Vector3> Vertices;
  std::vector<Vector3> Normals;
  std::vector<Vector2> UVs;
  std::vector<uint32_t> Indices;

  // Unit-sized primitives centred on the origin (Plane: 10 × 10 in x/z, Quad: 1 × 1 facing -z).
  static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
  // What to draw for a mesh whose bounding sphere shows that radius on screen, in pixels:
  // for a round primitive drawn small, a simpler build of the same shape and bounds whose
  // outline stays within half a pixel of the round one; else the mesh itself.
  static const std::shared_ptr<const Mesh>& ForScreenRadius(const std::shared_ptr<const Mesh>& mesh, float pixels);
  void RecalculateNormals();
  Vector3 BoundsMin() const;
  Vector3 BoundsMax() const;
  // A sphere holding every vertex, centred on their box; found again after MarkChanged.
  struct Sphere {
    Vector3 Centre;
    float Radius = 0;
  };
  Sphere BoundingSphere() const;
  uint64_t Version() const { return version_; }
  void MarkChanged() { ++version_; }

 private:
  uint64_t version_ = 1;
  mutable uint64_t sphereVersion_ = 0;
  mutable Sphere sphere_;
};

}  // namespace engine
