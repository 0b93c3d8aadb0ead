#include "content/Robot/RobotWalker.h"

#include <cmath>

#include "engine/Core/Transform.h"
#include "game/Model/GameModel.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"

namespace content {

using namespace engine;

void RobotWalker::Start() { lastPosition_ = GetTransform()->Position(); }

void RobotWalker::Update() {
  auto* legs = GetComponent<Kestrin::proceduralAnimation>();
  if (!legs || !legs->HasStarted() ||
      game::GameModel::Instance()->GameStage != game::GameModel::GameStageType::GamePlaying)
    return;
  for (int i = 0; i < legs->nbLegs; ++i) {
    Transform* foot = legs->legIktargets[i].Get();
    if (!foot || legs->isLegMoving[i] || Vector3::Distance(foot->Position(), legs->HomePoint(i)) <= kMaxStray)
      continue;
    // The whole gait moves on to this leg's step, so the legs keep stepping in their pattern:
    // every timer is advanced by what this leg's timer lacks, wrapping round the cycle, and
    // this frame's stepping starts the leg and the legs in step with it.
    const float limit = legs->cycleLimit;
    if (limit <= 0) return;
    const float lacking = limit - legs->footTimings[i];
    for (int j = 0; j < legs->nbLegs; ++j) {
      const float t = legs->footTimings[j] + lacking;
      legs->footTimings[j] = std::abs(t - limit) < 1e-4f ? limit : std::fmod(t, limit);
    }
    return;
  }
}

void RobotWalker::LateUpdate() {
  const Vector3 position = GetTransform()->Position();
  if (Vector3::Distance(position, lastPosition_) > kJumpDistance)
    if (auto* legs = GetComponent<Kestrin::proceduralAnimation>(); legs && legs->HasStarted()) legs->PlantFeet();
  lastPosition_ = position;
}

}  // namespace content
