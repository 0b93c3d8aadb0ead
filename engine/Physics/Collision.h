#pragma once
#include <vector>

#include "engine/Math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, as seen by the receiving collider.
struct ContactPoint {
  Vector3 Point;
  // Points from the other collider toward this one.
  Vector3 Normal;
  // Negative while the shapes overlap.
  float Separation = 0;
};

// What OnCollisionEnter/Exit tell a component about the other side of a contact.
// Valid for the duration of the callback only; keep handles, not this struct.
struct Collision {
  Collider* Other = nullptr;
  // The body the other collider belongs to; null for static geometry.
  Rigidbody* OtherBody = nullptr;
  // Empty on exit.
  std::vector<ContactPoint> Contacts;
  // Velocity of the other side relative to this one, world units per second.
  Vector3 RelativeVelocity;

  GameObject* GetGameObject() const;
  Transform* GetTransform() const;
};

}  // namespace engine
