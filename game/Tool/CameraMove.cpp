/*
 * Moves its object a little closer to the robot's offset position on each update, and does nothing
 * until the manager, the main scenes and a living robot are all present.
 */
#include "game/Tool/CameraMove.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "game/GameManager.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

void CameraMove::Update() {
  if (!GameManager::Instance || !GameManager::Instance->MainScenes) return;
  Player* robot = GameManager::Instance->MainScenes->Player();
  if (!robot || robot->IsDie) return;
  Transform* self = GetTransform();
  const Vector3 target = robot->GetTransform()->Position() + offset;
  // SmoothDamp reads and updates _velocity, which therefore has to persist between frames.
  self->SetPosition(Vector3::SmoothDamp(self->Position(), target, _velocity, kSmoothSeconds, Time::DeltaTime()));
}

}  // namespace game
