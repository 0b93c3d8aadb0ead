/*
 * Moves the robot and the main camera between the battle world and the bag scene. OpenBagScence
 * places both by world position at points of the bag scene, and CloseBagScence undoes the camera's
 * part.
 */
#include "game/View/UIView/MainGameScenes.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "game/View/Bag/BagScene.h"
#include "game/View/Bag/EquipPlate.h"
#include "game/View/Player/Player.h"
#include "game/View/ScenesItem/ScenesManager.h"

namespace game {

using namespace engine;

void MainGameScenes::Awake() {
  if (GameObject* child = GetTransform()->FindObject("Player")) player_ = child->GetComponent<game::Player>();
}

// Needs BagScene with its two points and a robot found by Awake; the current stage may be unset.
void MainGameScenes::OpenBagScence() {
  BagScene->GetGameObject()->SetActive(true);
  game::Player* robot = Player();
  robot->GetTransform()->SetPosition(BagScene->PlayerPoint->Position());
  if (robot->EquipPlate) robot->EquipPlate->GetGameObject()->SetActive(true);
  if (Camera* cam = Camera::Main()) cam->GetTransform()->SetPosition(BagScene->BagSceneCameraPoint->Position());
  if (NowScenesManager) {
    if (NowScenesManager->DayLight) NowScenesManager->DayLight->SetActive(true);
    if (NowScenesManager->NightLight) NowScenesManager->NightLight->SetActive(false);
  }
}

void MainGameScenes::CloseBagScence() {
  if (BagScene) BagScene->GetGameObject()->SetActive(false);
  // A local position of zero puts the camera back at its parent's origin, whatever world position
  // the bag gave it.
  if (Camera* cam = Camera::Main()) cam->GetTransform()->SetLocalPosition(Vector3::Zero());
}

void MainGameScenes::ResetGame() {}

}  // namespace game
