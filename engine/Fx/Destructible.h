#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace engine {

class Rigidbody;

// A body that a Bomb breaks into debris: the whole body (its renderers and colliders, and
// those of its children) is hidden and made non-solid, and in its place a grid of small
// boxes, each with a Rigidbody and a BoxCollider, on the layer DebrisLayer, flies apart.
// Reset makes it whole again. The body's box is its BoxCollider, else its mesh's bounds.
class Destructible final : public Component {
 public:
  // Pieces along the body's x, y and z.
  int PiecesX = 2, PiecesY = 3, PiecesZ = 2;
  float PieceMass = 1.0f;
  std::string DebrisLayer = "BulidDebris";
  // Seconds of game time before the debris is removed; 0 keeps it until Reset.
  float DebrisLifetimeSeconds = 0.0f;
  // Runs on each new piece (a template may add its own components to debris).
  std::function<void(GameObject* piece)> OnPieceMade;

  bool IsBroken() const { return broken_; }
  // Breaks into debris pushed away from centre with an impulse of up to force per piece
  // (less toward the edge of radius). A broken body only has its debris pushed again.
  void Break(Vector3 centre, float force, float radius);
  // Whole again: the debris is removed and the whole body is shown and solid again.
  void Reset();
  // Distance from a world point to the body's box (0 inside).
  float DistanceTo(Vector3 worldPoint) const;
  // The live debris pieces.
  std::vector<GameObject*> Debris() const;

  // The enabled destructible bodies of the scene, in the order they were enabled.
  static const std::vector<Destructible*>& All();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LocalBox(Vector3& centre, Vector3& size) const;
  void Push(Rigidbody* body, Vector3 centre, float force, float radius) const;

  bool broken_ = false;
  std::vector<Ref<Component>> hidden_;
  std::vector<Ref<GameObject>> debris_;
};

}  // namespace engine
