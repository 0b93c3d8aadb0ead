/*
 * Runs the game from start-up through play, with the shared GameModel as the state that the
 * screens, stage, holes and save all work from. Awake fills the model from the save, then one of
 * the analytics paths reaches StartGame, which opens the main screen, loads a stage and places the
 * robot. Later calls switch screens, relight or replace the stage, move equipment between holes
 * and spawn monsters and pickups. Spawns hang under the current stage, so they do nothing until
 * one is loaded. Equipment changes touch the model and the hole's display and stay in memory until
 * SaveGame.
 */
#include "game/GameManager.h"

#include <cmath>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Template.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Saturating.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Resources/Resources.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/FileAccess.h"
#include "engine/UI/Canvas.h"
#include "game/Controller/GameOverController.h"
#include "game/Controller/LevelChooseController.h"
#include "game/Controller/MainGameController.h"
#include "game/Controller/SetUpController.h"
#include "game/Controller/StartController.h"
#include "game/Manager/TipManager/Tip/LoadTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/HoleState.h"
#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "game/Model/SaveData/SaveData.h"
#include "game/Tool/GameTool.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Bag/EquipItem.h"
#include "game/View/FillReward/FillRewardItem.h"
#include "game/View/Monster/MonsterItem.h"
#include "game/View/Player/Player.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/UIView/MainGameScenes.h"
#include "game/View/UIView/MainGameView.h"

namespace game {

using namespace engine;

namespace {

// Compared with the child count of the stage's monster list before each spawn: at 99 one more
// comes in, at 100 none does.
constexpr int kMonsterCap = 100;
constexpr float kSpawnDistance = 40.0f;
constexpr const char* kStageResource = "Prefab/Scenes/Scene1";
// How near the walkable surface a spawn point must lie for a monster's agent to step on it.
constexpr float kOnSurface = 1.0f;

// Where a monster 40 units from the robot along `direction` comes in. Near the stage's walls
// that point lies outside them (or inside a building), off the walkable surface: a monster
// there can never walk, never reach the robot nor be reached by its shots, yet holds its
// place in the spawner's count for the rest of the run, so a run played along the walls
// fills the count with monsters nobody can fight. Such a point is mirrored across the
// robot, along one axis, the other, then both, keeping the 40 units; when none of those
// lies on the surface the nearest surface point is taken. Without a surface under the
// robot the point stands as it is.
Vector3 SpawnPoint(Vector3 robot, Vector3 direction) {
  // The direction has length 1 and no height, so this point is 40 units away, level with the
  // robot.
  const Vector3 straight = robot + direction * kSpawnDistance;
  NavMeshHit hit;
  if (!NavMesh::IsBuilt() || !NavMesh::SamplePosition(robot, hit, kOnSurface)) return straight;
  // The unmirrored direction comes first, so a point that already lies on the surface is kept.
  // With the robot at x = 90 and the direction (1, 0, 0), x = 130 is tried before the mirrored x =
  // 50.
  const Vector3 mirrored[] = {direction,
                              {-direction.x, direction.y, direction.z},
                              {direction.x, direction.y, -direction.z},
                              {-direction.x, direction.y, -direction.z}};
  for (const Vector3& d : mirrored) {
    const Vector3 p = robot + d * kSpawnDistance;
    if (NavMesh::SamplePosition(p, hit, kOnSurface)) return p;
  }
  // The radius of 41 reaches from the point back over the 40 units to the surface already found
  // within 1 unit of the robot. Only x and z are taken from the hit; the height stays the robot's.
  if (NavMesh::SamplePosition(straight, hit, kSpawnDistance + kOnSurface))
    return {hit.Position.x, robot.y, hit.Position.z};
  return straight;
}

// Gives null when the canvas, the named child or its component is missing. The screen switches
// test each controller for that reason.
template <class T>
T* ControllerUnder(GameObject* canvas, std::string_view child) {
  if (!canvas) return nullptr;
  Transform* t = canvas->GetTransform()->Find(child);
  return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// The model has to be taken before LoadGame, which reads through it and fills it. No screen is
// opened here; that waits for StartGame.
void GameManager::Awake() {
  Application::SetTargetFrameRate(300);
  Instance = this;
  gameModel = GameModel::Instance();
  GameObject* canvas = UICanvas ? UICanvas->GetGameObject() : nullptr;
  startView_ = ControllerUnder<StartController>(canvas, "StartView");
  mainGameView_ = ControllerUnder<MainGameController>(canvas, "MainGameView");
  levelChooseView_ = ControllerUnder<LevelChooseController>(canvas, "LevelChooseView");
  setUpView_ = ControllerUnder<SetUpController>(canvas, "SetUpView");
  gameOverView_ = ControllerUnder<GameOverController>(canvas, "GameOverView");
  LoadGame();
  AudioListener::SetVolume(1);
}

void GameManager::OpenFireBase() { StartCoroutine(IEInitFireBase()); }

void GameManager::NotOpenFireBase() {
  gameModel->IsInitFireBase = false;
  StartGame();
}

void GameManager::InitFireBase() {
  // The callback may run after this manager is gone, so it holds a Ref and tests it rather than
  // using a bare `this`.
  Ref<GameManager> self(this);
  AnalyticsService::CheckAndFixDependenciesAsync([self](const DependencyCheckTask& task) {
    // Once start-up has given up on analytics, a late success must not switch collection on in a
    // game already running without it.
    if (!task.IsCompleted || !self || self->analyticsAbandoned_) return;
    if (task.IsFaulted) {
      // The callback only records the outcome. IEInitFireBase polls these flags and starts the
      // game from its own loop.
      self->analyticsFailed_ = true;
      self->analyticsFailure_ = "the dependency check failed: " + task.Error;
      return;
    }
    if (task.Result == DependencyStatus::Available) {
      AnalyticsService::SetAnalyticsCollectionEnabled(true);
      self->gameModel->IsInitFireBase = true;
      Log::Info("Firebase initialized successfully.");
    } else {
      Log::Error(std::string("Firebase dependencies not available: ") + DependencyStatusName(task.Result));
      self->analyticsFailed_ = true;
      self->analyticsFailure_ = std::string("its dependencies are ") + DependencyStatusName(task.Result);
    }
  });
}

// Checks once a frame for success, then failure, then the time limit, so a success seen in the
// same frame as the limit still counts. If the check has already answered when InitFireBase
// returns, the first pass starts the game without waiting a frame.
Routine GameManager::IEInitFireBase() {
  InitFireBase();
  // Real time is used so that the limit does not depend on how game time runs.
  const double started = Time::RealtimeSinceStartup();
  while (true) {
    if (gameModel->IsInitFireBase) {
      StartGame();
      co_return;
    }
    if (analyticsFailed_) {
      StartWithoutAnalytics("analytics did not start: " + analyticsFailure_);
      co_return;
    }
    if (Time::RealtimeSinceStartup() - started >= kAnalyticsStartLimitSeconds) {
      StartWithoutAnalytics("analytics did not start within " +
                            std::to_string(static_cast<int>(kAnalyticsStartLimitSeconds)) + " s");
      co_return;
    }
    co_await NextFrame();
  }
}

void GameManager::StartWithoutAnalytics(const std::string& reason) {
  // A game that has already started keeps its analytics state.
  if (gameStarted_) return;
  analyticsAbandoned_ = true;
  // With the switch off the loading cover no longer waits for analytics.
  gameModel->IsOpenFireBase = false;
  gameModel->IsInitFireBase = false;
  Log::Warning("Starting without analytics: " + reason);
  StartGame();
}

void GameManager::StartGame() {
  if (gameStarted_) return;
  // Set before the work below, so a start that stops early for want of a stage or robot is not
  // tried again by a later call.
  gameStarted_ = true;
  Log::Info(std::string("StartGame: the first run begins, analytics ") + (gameModel->IsInitFireBase ? "on" : "off"));
  OpenMainGameView();
  // This sets NowScenesManager, which the check below and InitScenes rely on.
  LoadScenes(gameModel->NowScenesID);
  if (!MainScenes || !MainScenes->NowScenesManager || !MainScenes->Player()) {
    Log::Error("StartGame: the battle world has no stage or no robot");
    return;
  }
  MainScenes->NowScenesManager->InitScenes();
  MainScenes->Player()->InitAt();
  // The first-run gift goes only to mounts that are free: a save read with the bag tutorial
  // pending may already wear weapons there, and those stay worn.
  if (gameModel->IsHaveBagGuide)
    for (int hole : {12, 14, 16})
      if (const int* state = gameModel->HoleDataDic.Find(hole); state && *state == HoleEmpty)
        AddEquip(GetBagItem(hole), 1101);
  if (MainGameView() && MainGameView()->m_View && MainGameView()->m_View->BagWin)
    MainGameView()->m_View->BagWin->SetActive(false);
}

// Marks the run as playing and leaves the main screen as the only one of the five still open.
// Screens that were not found are passed over.
void GameManager::OpenMainGameView() {
  gameModel->GameStage = GameModel::GameStageType::GamePlaying;
  if (StartView()) StartView()->CloseView();
  if (LevelChooseView()) LevelChooseView()->CloseView();
  if (MainGameView()) MainGameView()->OpenView();
  if (SetUpView()) SetUpView()->CloseView();
  if (GameOverView()) GameOverView()->CloseView();
}

void GameManager::OpenLevelChooseView() {
  if (StartView()) StartView()->CloseView();
  if (LevelChooseView()) LevelChooseView()->OpenView();
  if (SetUpView()) SetUpView()->CloseView();
  if (GameOverView()) GameOverView()->CloseView();
  gameModel->CallUpdateEvent();
}

void GameManager::OpenStartView() {
  if (StartView()) StartView()->OpenView();
  if (LevelChooseView()) LevelChooseView()->CloseView();
  if (MainGameView()) MainGameView()->CloseView();
  if (SetUpView()) SetUpView()->CloseView();
  if (GameOverView()) GameOverView()->CloseView();
  gameModel->CallUpdateEvent();
}

void GameManager::OpenSetUpView() {
  if (SetUpView()) SetUpView()->OpenView();
}

// The main screen is not closed, so the result opens along with it. The stage's music is paused,
// not stopped.
void GameManager::OpenGameOverView() {
  gameModel->GameStage = GameModel::GameStageType::GameOver;
  if (MainScenes && MainScenes->NowScenesManager && MainScenes->NowScenesManager->BGM)
    MainScenes->NowScenesManager->BGM->Pause();
  if (GameOverView()) GameOverView()->OpenView();
}

// Needs a loaded battle world and a main screen, as neither is tested here. The save is written
// before the view opens the bag, so it holds the state from before any change made in the window.
void GameManager::OpenBag() {
  MainScenes->OpenBagScence();
  SaveGame();
  MainGameView()->m_View->OpenBag();
}

// The choice is set in the model and stored among the settings first; the update event comes last
// so that bound views read the new language.
void GameManager::ChangeLanguage(int LanguageType) {
  gameModel->LanguageType = LanguageType;
  GameTool::SetInstall(GameTool::InstallType::LanguageType, std::to_string(LanguageType));
  gameModel->CallUpdateEvent();
}

// Type 1 is day and any other value is night. The robot's own lamp follows the stage's night
// light. NowScenesManager must already point at the new stage, or the old one would be lit.
void GameManager::LightStage(int ScenesType) {
  ScenesManager* stage = MainScenes->NowScenesManager.Get();
  const bool day = ScenesType == 1;
  if (stage && stage->DayLight) stage->DayLight->SetActive(day);
  if (stage && stage->NightLight) stage->NightLight->SetActive(!day);
  if (Player* robot = MainScenes->Player(); robot && robot->NightLight) robot->NightLight->SetActive(!day);
}

void GameManager::LoadScenes(int ScenesType) {
  if (TipManager::Instance && TipManager::Instance->LoadTip) TipManager::Instance->LoadTip->OpenTip();
  if (!MainScenes || !MainScenes->ScenePrefab) {
    Log::Error("LoadScenes: the battle world has no stage template");
    return;
  }
  GameObject* stage = Instantiate(*MainScenes->ScenePrefab, Vector3::Zero(), Quaternion::Identity(), MainScenes->GetTransform());
  MainScenes->NowScenesManager = stage->GetComponent<ScenesManager>();
  LightStage(ScenesType);
}

void GameManager::LoadScenes2(int ScenesType) { StartCoroutine(LoadScenesAsync(ScenesType)); }

// While the load runs, NowScenesManager still points at the previous stage, and it stays so if no
// template is found. Callers can't use the new stage straight after LoadScenes2 returns.
Routine GameManager::LoadScenesAsync(int ScenesType) {
  if (TipManager::Instance && TipManager::Instance->LoadTip) TipManager::Instance->LoadTip->OpenTip();
  // Both scene types use the same stage; only the lighting differs.
  auto request = Resources::LoadAsync<Template>(kStageResource);
  co_await WaitForOperation(request);
  auto stageTemplate = request->Asset<Template>();
  if (!stageTemplate) {
    Log::Error(std::string("LoadScenes2: no stage template at ") + kStageResource);
    co_return;
  }
  GameObject* stage = Instantiate(*stageTemplate, Vector3::Zero(), Quaternion::Identity(), MainScenes->GetTransform());
  MainScenes->NowScenesManager = stage->GetComponent<ScenesManager>();
  LightStage(ScenesType);
}

void GameManager::AddFireBasePoint(const std::string& EvenName, const std::string& ParameterName,
                                   const std::string& ParameterValue) {
  if (!gameModel->IsInitFireBase) return;
  AnalyticsService::LogEvent(EvenName, ParameterName, ParameterValue);
}

void GameManager::AddFireBasePoint(const std::string& EvenName, const std::string& ParameterName, int ParameterValue) {
  if (!gameModel->IsInitFireBase) return;
  AnalyticsService::LogEvent(EvenName, ParameterName, static_cast<int64_t>(ParameterValue));
}

std::string GameManager::SavePath() const { return FileAccess::Combine(Application::PersistentDataPath(), SaveDataName); }

// The loader is given the model as well as the path, and the resulting record is then handed to
// the model. Awake must have set gameModel by now.
void GameManager::LoadGame() {
  SaveData record = saveFile_.Load(SavePath(), *gameModel);
  gameModel->LoadGameSave(record);
}

void GameManager::SaveGame() { saveFile_.Save(SavePath()); }

void GameManager::EnsureDirectoryExists(const std::string& path) {
  std::string folder = FileAccess::DirectoryOf(path);
  if (!folder.empty() && !FileAccess::CreateDirectories(folder))
    Log::Error("Save folder " + folder + " could not be created");
}

// Null when the main screen or its view is missing; AddEquip accepts that null and logs it.
BagItem* GameManager::GetBagItem(int holeID) {
  if (!MainGameView() || !MainGameView()->m_View) return nullptr;
  return MainGameView()->m_View->GetBagItem(holeID);
}

// Looks only at holes up to 10, so the mounts given the first-run gift (12, 14 and 16) are never
// offered. Holes count from 1, which leaves 0 free to mean that none is empty.
int GameManager::GetNullHoleID() {
  for (const auto& [id, state] : gameModel->HoleDataDic)
    if (id <= 10 && state == HoleEmpty) return id;
  return 0;
}

// Same range and same 0 for none as GetNullHoleID, but for locked holes.
int GameManager::GetLockHoleID() {
  for (const auto& [id, state] : gameModel->HoleDataDic)
    if (id <= 10 && state == HoleLocked) return id;
  return 0;
}

void GameManager::AddEquip(BagItem* Bag, int EquipID) {
  auto* row = gameModel->EquipConfigDic.Find(EquipID);
  // Both the table row and the hole are checked before anything is made, so a refused call leaves
  // the list and the hole as they were.
  if (!row || !Bag) {
    Log::Error("AddEquip: no equipment " + std::to_string(EquipID) + (Bag ? "" : " or no hole"));
    return;
  }
  auto item = std::make_shared<EquipData>();
  item->InitData(*row, *Bag);
  // The list and the hole share one EquipData, which is how SubEquip can later find the item by
  // its pointer.
  gameModel->EquipDataList.push_back(item);
  Bag->RefreshBag(item);
}

bool GameManager::CanAddEquip(int EquipID, const std::string& what) const {
  if (gameModel->EquipConfigDic.Contains(EquipID)) return true;
  Log::Error(what + " refused: equipment " + std::to_string(EquipID) + " is not in Config/EquipConfig");
  return false;
}

void GameManager::SubEquip(BagItem* Bag, const std::shared_ptr<EquipData>& data) {
  auto& list = gameModel->EquipDataList;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == data) {
      list.erase(it);
      // Erasing invalidates the iterator, so the loop must end here.
      break;
    }
  Bag->RefreshBag(nullptr);
}

void GameManager::SwitchEquip(BagItem* Bag1, BagItem* Bag2) {
  // Kept before Bag1 is refreshed with Bag2's item; otherwise Bag1's own item could no longer be
  // read for the second step. Both items stay in EquipDataList throughout.
  std::shared_ptr<EquipData> kept = Bag1->Equip->Data;
  Bag1->RefreshBag(Bag2->Equip->Data);
  Bag2->RefreshBag(kept);
}

void GameManager::ChangeEquipHole(BagItem* TargetBag, BagItem* Bag) {
  // The target is filled before the source is emptied, since the item is read from the source.
  TargetBag->RefreshBag(Bag->Equip->Data);
  Bag->RefreshBag(nullptr);
}

void GameManager::AddGold(int Num, int) { gameModel->NowMoney = Saturating::Add(gameModel->NowMoney, Num); }

void GameManager::AddMonster(int MonsterId) {
  ScenesManager* stage = MainScenes ? MainScenes->NowScenesManager.Get() : nullptr;
  Player* robot = MainScenes ? MainScenes->Player() : nullptr;
  if (!stage || !robot || !stage->MonsterList()) return;
  Transform* monsters = stage->MonsterList();
  if (monsters->ChildCount() >= kMonsterCap) return;
  // Successive spawns come from successive quarters around the robot.
  const float yawDegrees = Random::Range(0.0f, 90.0f) + static_cast<float>(ComeID % 4) * 90.0f;
  // With ComeID 6, 6 % 4 = 2, so the yaw lies between 180 and 270 degrees. A yaw of 0 points along
  // +z and 90 along +x.
  const float yaw = yawDegrees * Mathf::Deg2Rad;
  const Vector3 direction{std::sin(yaw), 0, std::cos(yaw)};
  const Vector3 point = SpawnPoint(robot->GetTransform()->Position(), direction);
  auto* row = gameModel->MonsterConfigDic.Find(MonsterId);
  if (!row) {
    Log::Error("AddMonster: no monster " + std::to_string(MonsterId));
    return;
  }
  auto data = std::make_shared<MonsterData>();
  data->InitData(*row);
  const std::string path = "Prefab/Monster/" + std::to_string((*row)->ArtID);
  auto monsterTemplate = Resources::Load<Template>(path);
  if (!monsterTemplate) {
    Log::Error("AddMonster: no monster template at " + path);
    return;
  }
  GameObject* monster = Instantiate(*monsterTemplate);
  monster->SetActive(true);
  monster->GetTransform()->SetPosition(point);
  // The monster is placed in world space first, and `true` keeps that place when it moves under
  // the list.
  monster->GetTransform()->SetParent(monsters, true);
  // Counted only once a monster exists, so a failed spawn does not use up its quarter. The first
  // monster is given number 2.
  ComeID += 1;
  if (auto* item = monster->GetComponent<MonsterItem>()) item->InitAt(data, ComeID);
}

void GameManager::AddEliteMonster() {
  // The row is found by scene first, then by difficulty level; without one, no elite comes.
  auto* scene = gameModel->DifficultyLevelConfigDic.Find(gameModel->NowScenesID);
  auto* row = scene ? scene->Find(gameModel->DiffLevel) : nullptr;
  if (!row) return;
  const int count = (*row)->EliteEnemyNum;
  const int id = (*row)->EliteEnemyID;
  // Each spawn passes the cap on its own: with 98 monsters present and a count of 5, two come in.
  for (int i = 0; i < count; ++i) AddMonster(id);
}

void GameManager::AddFillReward(int Type, int RewardNum, Vector3 FillPoint) {
  ScenesManager* stage = MainScenes ? MainScenes->NowScenesManager.Get() : nullptr;
  if (!stage || !stage->VFXList()) return;
  // Type 1 drops a dollar; any other type drops a battery.
  const std::string path = Type == 1 ? "Prefab/FillReward/Dollar" : "Prefab/FillReward/Battery";
  auto pickupTemplate = Resources::Load<Template>(path);
  if (!pickupTemplate) {
    Log::Error("AddFillReward: no pickup template at " + path);
    return;
  }
  GameObject* pickup = Instantiate(*pickupTemplate);
  pickup->SetActive(true);
  pickup->GetTransform()->SetPosition(FillPoint);
  pickup->GetTransform()->SetParent(stage->VFXList(), true);
  if (auto* item = pickup->GetComponent<FillRewardItem>()) item->InitAt(RewardNum);
}

int GameManager::GetOpenRewardBoxEquipID(int BoxID) {
  // Any id other than 1 or 2 falls to box 3, so 7 opens box 3.
  const int key = BoxID == 2 ? 2 : BoxID == 1 ? 1 : 3;
  auto* row = gameModel->RewardBoxConfigDic.Find(key);
  if (!row || (*row)->EquipIDList.empty()) {
    Log::Error("GetOpenRewardBoxEquipID: reward box " + std::to_string(key) + " gives nothing");
    return 0;
  }
  const auto& ids = (*row)->EquipIDList;
  // The upper bound is excluded: four ids give an index from 0 to 3. An id listed twice is twice
  // as likely.
  return ids[Random::Range(0, static_cast<int>(ids.size()))];
}

}  // namespace game
