#pragma once
#include <cstdint>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"

namespace Kestrin {

// Keeps a walking body above its feet: it rides `height` over the ground, raised by how
// high the feet are lifted, follows the mean of the feet across the ground and may tilt to
// the mean slope under them. It acts in every stage state, after the feet have moved.
class ProceduralBodyController : public engine::Component {
 public:
  // The stepping component is needed from creation on: the ground layers come from it.
  explicit ProceduralBodyController(Kestrin::proceduralAnimation* legs = nullptr) : proceduralAnimation(legs) {}

  engine::Ref<Kestrin::proceduralAnimation> proceduralAnimation;
  engine::Vector3 bodyOffset;
  float bodySpeed = 10;
  float legsImpact = 1;
  float height = 1;
  bool smartBodyPosition = true;
  bool bodyOrientation = false;
  float bodyRotationSpeed = 25;
  bool showGizmos = true;
  float sphereCastRadius = 2;
  float racastOffset = 2;
  float raycastRange = 6;
  uint32_t layerMask = 0;
  std::vector<engine::Ref<engine::Transform>> legTargets;
  int nbLegs = 0;
  engine::Vector3 lastBodyUp;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // The rotation whose up axis is `exactUp` and whose forward axis is `approximateForward`
  // laid perpendicular to it; neither needs unit length.
  static engine::Quaternion BodyRotation(engine::Vector3 approximateForward, engine::Vector3 exactUp);

 private:
  void HandleBodyPosition(float dt);
  void HandleBodyRotationRaycasts(float dt);
  engine::Vector3 GetAverageBodyPosition() const;
  float legInpact() const;
};

}  // namespace Kestrin
