/*
 * Compares the body's position with the one kept from the previous late update and, on a jump, has
 * the stepping component replant its feet.
 */
#include "game/ProceduralAnimation/RobotWalker.h"

#include "engine/Core/Transform.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"

namespace game {

using namespace engine;

void RobotWalker::Start() { lastPosition_ = GetTransform()->Position(); }

void RobotWalker::LateUpdate() {
  const Vector3 position = GetTransform()->Position();
  if (Vector3::Distance(position, lastPosition_) > kJumpDistance)
    if (auto* legs = GetComponent<Kestrin::proceduralAnimation>(); legs && legs->HasStarted()) legs->PlantFeet();
  // Stored on every call, so one jump replants the feet only once.
  lastPosition_ = position;
}

}  // namespace game
