#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Math/Vector3.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderEntry;
}

enum class ColliderShape { Sphere, Box, Capsule, Mesh };

// The shape a collider asks the physics world for, in the collider's local space
// (the world applies the transform's lossy scale).
struct ColliderGeometry {
  ColliderShape Kind = ColliderShape::Sphere;
  Vector3 Center;
  float Radius = 0.5f;
  Vector3 Size{1, 1, 1};
  float Height = 2.0f;
  // Capsule axis: 0 = x, 1 = y, 2 = z.
  int Direction = 1;
  const std::vector<Vector3>* Vertices = nullptr;
  const std::vector<int>* Triangles = nullptr;
};

// Base of every 3D collider. Without a Rigidbody on its object or a parent it is static
// geometry; with one it moves with that body (PhysicsWorld.h tells how bodies and colliders map onto the simulation).
// Takes part in physics while it is enabled and its object is active; changes reach the
// world at the next physics step or query.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);
  // The body this collider moves with, or null for static geometry.
  Rigidbody* AttachedRigidbody() const;

  // Engine use: the shape to build.
  virtual ColliderGeometry Geometry() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Subclasses call this when their size changes.
  void GeometryChanged();

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorld::Impl;
  detail::ColliderEntry* entry_ = nullptr;
  bool isTrigger_ = false;
  Vector3 center_;
};

}  // namespace engine
