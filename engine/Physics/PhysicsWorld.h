#pragma once
// The physics system: a Bullet world behind the Rigidbody and Collider components.
//
// How components map onto the simulation:
// - A Rigidbody is one Bullet rigid body whose shape is a compound of the solid colliders
//   on its object and on children that have no Rigidbody of their own. A body with no solid
//   collider takes its first trigger collider as its shape and reports contacts without
//   pushing anything (a flying projectile is one object, not two).
// - Every other trigger collider of a body is a kinematic sensor that follows its
//   transform; a collider without a body is a static object (moving its transform
//   teleports it).
// - Contacts come from Bullet's contact manifolds after each step, so the cost follows the
//   number of touching pairs, never the square of the collider count.
//
// A fixed step (EngineSystem::FixedStep, after every FixedUpdate):
//   1. Structural changes queued since the last step are applied (colliders and bodies
//      enabled, disabled, resized, reparented, switched trigger or kinematic).
//   2. Poses are pushed in: a transform that differs from the pose the world last wrote
//      teleports its body; sensors and static colliders follow their transforms.
//   3. Bullet steps once by the fixed delta.
//   4. Each awake dynamic body writes its pose to its transform.
//   5. Contact sweep: trigger enter/stay/exit and collision enter/exit go to the components
//      of both objects (and of the Rigidbody's object when the collider sits on a child).
//      Structural changes made inside callbacks wait for the next step or query.
//      An object that is destroyed or deactivated leaves its pairs without exit events.
#include <cstdint>
#include <memory>

#include "engine/Core/Scene.h"

namespace engine {

class Collider;
class Rigidbody;

// Figures for tests and benchmarks.
struct PhysicsStats {
  int Bodies = 0;
  int Colliders = 0;
  int BulletObjects = 0;
  int TouchingPairs = 0;
};

// The scene's physics system; created and registered with the scene on first use.
class PhysicsWorld final : public EngineSystem {
 public:
  static PhysicsWorld& Instance();
  // The world when it exists (null before its first use and after the systems are gone).
  static PhysicsWorld* IfCreated();
  ~PhysicsWorld() override;

  void FixedStep(float dt) override;
  void ObjectDeactivated(GameObject* go) override;
  void Reset() override;

  PhysicsStats Stats() const;

  // Engine use: component registration and the queries behind Physics.
  struct Impl;
  Impl& Internal() { return *impl_; }

 private:
  PhysicsWorld();
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
