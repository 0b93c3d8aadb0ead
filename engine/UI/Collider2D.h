#pragma once
#include <array>

#include "engine/Core/Component.h"
#include "engine/Math/Vector2.h"

namespace engine {

class Rigidbody2D;

// A 2D area on a UI element (or any object) that reports trigger contacts with others.
// Shapes are in the object's local units (canvas units under a canvas at scale 1) and are
// tested in the world's x-y plane, where the canvas lays them out. See Physics2D for when
// contacts are found and who hears about them.
class Collider2D : public Component {
 public:
  // The area's centre, from the object's origin (its pivot for a UI element).
  Vector2 Offset;
  // Contacts are reported when at least one of the two areas is a trigger; there are no
  // solid 2D contacts.
  bool IsTrigger = true;

  // The world shape projected on the x-y plane.
  struct WorldShape {
    bool IsCircle = false;
    Vector2 Center;
    float Radius = 0;
    std::array<Vector2, 4> Corners{};  // boxes: in order around the box
  };
  virtual WorldShape ComputeWorldShape() const = 0;
  bool OverlapPoint(Vector2 worldPoint) const;
  // The body on this object or the nearest one above it.
  Rigidbody2D* AttachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  ~Collider2D() override;
};

}  // namespace engine
