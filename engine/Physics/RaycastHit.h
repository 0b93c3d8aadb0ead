#pragma once
#include "engine/Math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The closest hit of a ray or sphere cast. Pointers are valid for the current call only.
struct RaycastHit {
  Vector3 Point;
  Vector3 Normal;
  // From the cast's origin along its direction (for a sphere cast, how far its centre travelled).
  float Distance = 0;
  Collider* HitCollider = nullptr;

  GameObject* GetGameObject() const;
  Transform* GetTransform() const;
  Rigidbody* GetRigidbody() const;
};

}  // namespace engine
