#include "content/Robot/RobotHeading.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Physics/Rigidbody.h"
#include "game/Model/GameModel.h"

namespace content {

using namespace engine;

void RobotHeading::LateUpdate() {
  Transform* model = GetTransform()->Find("Model");
  if (!model || !GetComponent<Rigidbody>()) return;
  // The energy bars hang under the model but keep facing the camera: they keep their world
  // rotation through the turn.
  Transform* bars = model->Find("alien robot/Armature/InfoUI");
  const Quaternion barsRotation = bars ? bars->Rotation() : Quaternion::Identity();
  Turn(model);
  if (bars) bars->SetRotation(barsRotation);
}

void RobotHeading::Turn(Transform* model) {
  auto* body = GetComponent<Rigidbody>();
  const float step = TurnSpeed * Time::DeltaTime();
  // Between runs (the bag) the model turns back to the body's own heading.
  if (game::GameModel::Instance()->GameStage != game::GameModel::GameStageType::GamePlaying) {
    model->SetLocalRotation(Quaternion::RotateTowards(model->LocalRotation(), Quaternion::Identity(), step));
    return;
  }
  const Vector3 v = body->Velocity();
  if (std::hypot(v.x, v.z) < MinSpeed) return;
  // The walking direction seen from the robot's own frame, flattened onto its ground plane.
  const Vector3 local = Quaternion::Inverse(GetTransform()->Rotation()) * v;
  const float yaw = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
  const Quaternion target = Quaternion::Euler(0, yaw, 0);
  model->SetLocalRotation(Quaternion::RotateTowards(model->LocalRotation(), target, step));
}

}  // namespace content
