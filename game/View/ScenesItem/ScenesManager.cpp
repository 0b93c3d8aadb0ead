/*
 * Prepares a stage, starts a run on it and feeds it monsters. Awake makes the containers first,
 * because Update counts the children of the monster one. InitScenes switches the game to
 * GamePlaying, and from then on Update looks up the difficulty row each frame, runs the timer and
 * asks GameManager for a random enemy of that row. A stage that lacks start points, rows or
 * enemies is stopped for good by StopSpawning.
 */
#include "game/View/ScenesItem/ScenesManager.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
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

const DifficultyLevelConfigData* ScenesManager::SpawnRow() {
  GameModel* model = GameModel::Instance();
  auto* scene = model->DifficultyLevelConfigDic.Find(model->NowScenesID);
  if (!scene || scene->size() == 0) return nullptr;
  if (auto* row = scene->Find(model->DiffLevel); row && *row) return row->get();
  // A level past the table keeps the pace and the enemies of the scene's last level.
  const DifficultyLevelConfigData* last = nullptr;
  // Compares levels instead of trusting the table's order, and skips empty rows. With rows 1, 2
  // and 5, level 8 uses row 5, and so does the missing level 3.
  for (const auto& [level, row] : *scene)
    if (row && (!last || row->DiffLevel > last->DiffLevel)) last = row.get();
  return last;
}

void ScenesManager::StopSpawning(const std::string& why) {
  // Update and InitScenes can both find the same lack; the flag keeps the log to one line.
  if (spawnStopped_) return;
  spawnStopped_ = true;
  Log::Error("Stage \"" + GetGameObject()->Name + "\" " + why + ": no monster spawns on it");
}

void ScenesManager::Update() {
  GameModel* model = GameModel::Instance();
  if (model->GameStage != GameModel::GameStageType::GamePlaying || spawnStopped_) return;
  if (StartPointList.empty()) {
    StopSpawning("has no start points");
    return;
  }
  const DifficultyLevelConfigData* row = SpawnRow();
  if (!row) {
    StopSpawning("has no difficulty rows for scene " + std::to_string(model->NowScenesID));
    return;
  }
  if (row->EnemyIDList.empty()) {
    StopSpawning("has no enemies for level " + std::to_string(row->DiffLevel) + " of scene " +
                 std::to_string(model->NowScenesID));
    return;
  }
  // Tested before the timer moves, so seconds already gathered are kept and count on once the list
  // shrinks.
  if (MonsterList()->ChildCount() > row->EnemyMAX) return;
  makeTime += Time::DeltaTime();
  if (makeTime > row->MakeTime) {
    // The excess is not carried over: one spawn a frame, however long the frame was.
    makeTime = 0;
    const int pick = Random::Range(0, static_cast<int>(row->EnemyIDList.size()));
    if (GameManager::Instance) GameManager::Instance->AddMonster(row->EnemyIDList[pick]);
  }
}

// Needs GameManager and its MainScenes in place, as both are used unchecked.
void ScenesManager::InitScenes() {
  GameModel* model = GameModel::Instance();
  GetGameObject()->SetActive(true);
  model->GameStage = GameModel::GameStageType::GamePlaying;
  MainGameScenes* holder = GameManager::Instance->MainScenes.Get();
  Player* robot = holder->Player();
  if (StartPointList.empty()) {
    StopSpawning("has no start points");
  } else {
    const int at = Random::Range(0, static_cast<int>(StartPointList.size()));
    // An empty entry leaves the robot where it stands.
    if (StartPointList[at]) robot->GetTransform()->SetPosition(StartPointList[at]->GetTransform()->Position());
  }
  if (Camera* cam = Camera::Main()) cam->GetTransform()->SetLocalPosition(Vector3::Zero());
  holder->CloseBagScence();
  robot->ReviveAt();
  if (SkyBox) RenderSettings::Skybox = SkyBox;
  GameManager::Instance->AddFireBasePoint("match_started", "level_name", "map" + std::to_string(model->DiffLevel));
}

}  // namespace game
