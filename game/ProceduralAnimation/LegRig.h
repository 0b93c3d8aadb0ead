#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Two bones reaching from a fixed hip for a target: where the knee and the ankle go.
struct TwoBonePose {
  engine::Vector3 Knee;
  engine::Vector3 Ankle;
  // False when the target lay beyond the leg's reach: the leg points at it, stretched.
  bool Reached = true;
};

// Bends a leg of two bones, thigh (hip to knee) and shin (knee to ankle), so that the ankle
// meets the target. Of all knee places the one toward `bendHint` is taken (the hint need not
// be unit length or square to the leg). A target nearer than the bones can fold is pushed out
// to the shortest reach along the same line.
TwoBonePose SolveTwoBone(engine::Vector3 hip, engine::Vector3 target, float thighLength, float shinLength,
                         engine::Vector3 bendHint);

// Rigs legs of two struts each to the IK targets the leg stepping moves: every late frame,
// after the body has settled over its feet, each leg's hip stays fixed on the body and its
// thigh, knee, shin and foot are placed so that the foot stands on the target, the knee bent
// outward and up. All legs hang under the carrying node, and are solved in its frame.
class LegRig : public engine::Component {
 public:
  struct Leg {
    engine::Ref<engine::Transform> Target;
    engine::Vector3 Hip;  // in the carrying node's frame
    float ThighLength = 1, ShinLength = 1;
    engine::Vector3 BendHint;
    engine::Ref<engine::Transform> Thigh, Knee, Shin, Foot;
    float StrutThickness = 0.2f, ShinThickness = 0.2f;
  };

  // The ankle stands this far above the target, and the foot's centre this far (its sole is
  // on the target).
  float AnkleLift = 0.18f;
  float FootLift = 0.08f;
  std::vector<Leg> Legs;

  void LateUpdate() override;
  // Places every leg's parts for its target now.
  void Solve();
};

}  // namespace game
