#include "game/View/ScenesItem/ScenesManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSettings.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

void ScenesManager::Awake() {
  GameObject* monsters = GameObject::Create("MonsterList");
  monsters->GetTransform()->SetParent(GetTransform(), true);
  monsterList_ = monsters->GetTransform();
  GameObject* effects = GameObject::Create("VFXList");
  effects->GetTransform()->SetParent(GetTransform(), true);
  vfxList_ = effects->GetTransform();
}

void ScenesManager::InitScenes() {
  GameModel* model = GameModel::Instance();
  GetGameObject()->SetActive(true);
  model->GameStage = GameModel::GameStageType::GamePlaying;
  MainGameScenes* holder = GameManager::Instance->MainScenes.Get();
  Player* robot = holder->Player();
  if (!StartPointList.empty()) {
    int at = Random::Range(0, static_cast<int>(StartPointList.size()));
    if (StartPointList[at]) robot->GetTransform()->SetPosition(StartPointList[at]->GetTransform()->Position());
  }
  if (Camera* cam = Camera::Main()) cam->GetTransform()->SetLocalPosition(Vector3::Zero());
  holder->CloseBagScence();
  robot->ReviveAt();
  if (SkyBox) RenderSettings::Skybox = SkyBox;
  GameManager::Instance->AddFireBasePoint("match_started", "level_name", "map" + std::to_string(model->DiffLevel));
}

}  // namespace game
