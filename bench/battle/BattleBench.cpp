// The full battle, headless: the real main scene and stage, the robot walking a circle with
// six weapons of six kinds (twin burst, piercer, blast cannon, laser, napalm lobber and
// pulse ring) firing on their own, the monsters' own code with their agents and bodies,
// their shots, the projectiles, the pickups the dead drop and every effect, at frames of
// 1/300 s (the game's target frame rate).
//
// Monsters that die or leave are replaced between frames, so the count holds; beyond the
// game's cap of 100 they are spawned here the way the game spawns them (40 units out, in the
// four quarters in turn). The robot's energy is topped up between frames (it never dies).
//
// Reported per frame (mean over the measured frames, CPU time of the calling thread):
//   frame_ms        the whole frame
//   per_monster_us  frame_ms spread over the monsters
//   fixed_game_ms   every FixedUpdate (projectiles, lobbed shells)
//   physics_ms      the physics step with its trigger and collision callbacks
//   update_ms       every Update (weapons, monsters, robot, pickups, spawner, camera)
//   post_ms         routines, then navigation (crowd and agents), tweens and particles
//   late_ms         every LateUpdate, then 2D physics, audio and UI layout
//   other_ms        the rest: start, input, pre-update systems, end-of-frame removals
//   monsters, projectiles, effects, pickups  live at the end
//   kills_per_s     monsters killed per second of game time while measured
// The split comes from probes: a component made before the scene (first in every pass), one
// made anew between frames (last in every pass) and a system added after the engine's own
// (last in every phase).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/MainScene.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Resources/Resources.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/Monster/MonsterItem.h"
#include "game/View/Player/Player.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/UIView/MainGameScenes.h"
#include "tests/support/FramePhases.h"
#include "tests/support/GameReset.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;
using testsupport::FirstProbe;
using testsupport::frameMarks;
using testsupport::LastProbe;
using testsupport::PhaseProbe;
using testsupport::ThreadSeconds;

constexpr float kFrame = 1.0f / 300.0f;
// Long enough for the first monsters to close in from 40 units and the weapons to be busy.
constexpr int kWarmupFrames = 3000;
constexpr int kMeasuredFrames = 3000;
constexpr float kSpawnDistance = 40.0f;
// Equipment ids of the six weapons, one per mount.
constexpr int kWeapons[6] = {1102, 1104, 1105, 1108, 1109, 1111};

struct Battle {
  std::string Dir;
  PhaseProbe Phases;
  Ref<LastProbe> Last;
  HeadlessHost Host{kFrame};
  int Monsters;
  float Clock = 0;
  int ComeID = 1;
  int64_t Spawned = 0;

  explicit Battle(int monsters) : Monsters(monsters) {
    Log::SetEcho(false);
    gametest::ResetGameStatics();
    Random::InitState(7);
    Dir = testsupport::NewTempFolder("ra-bench");
    Application::SetPersistentDataPath(Dir);
    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    GameObject::Create("FirstProbe")->AddComponent<FirstProbe>();
    content::BuildMainScene();
    Scene::AddSystem(&Phases);
    auto* gm = game::GameManager::Instance.Get();
    gm->NotOpenFireBase();
    // The stage's own spawner stays out: the battle keeps its count itself.
    Stage()->SetEnabled(false);
    for (int hole = 11; hole <= 16; ++hole) Robot()->TakeOffWeapon(hole);
    for (int m = 0; m < 6; ++m) Robot()->WearWeapon(Item(kWeapons[m], 11 + m));
    TopUp();
    for (int i = 0; i < kWarmupFrames; ++i) Frame();
  }
  ~Battle() {
    Scene::RemoveSystem(&Phases);
    gametest::ResetGameStatics();
    std::filesystem::remove_all(Dir);
  }

  static game::Player* Robot() { return game::GameManager::Instance->MainScenes->Player(); }
  static game::ScenesManager* Stage() { return game::GameManager::Instance->MainScenes->NowScenesManager.Get(); }
  static int LiveChildren(Transform* parent, bool (*counts)(GameObject*)) {
    int n = 0;
    for (Transform* t : parent->Children())
      if (!t->GetGameObject()->IsDestroyPending() && counts(t->GetGameObject())) ++n;
    return n;
  }
  static int LiveMonsters() {
    return LiveChildren(Stage()->MonsterList(), [](GameObject*) { return true; });
  }
  static int Projectiles() {
    return LiveChildren(game::GameManager::Instance->MainScenes->GetTransform(),
                        [](GameObject* go) { return go->GetComponent<game::BulletBase>() != nullptr; });
  }
  static int Pickups() {
    return LiveChildren(Stage()->VFXList(), [](GameObject* go) { return go->CompareTag("FillReward"); });
  }
  static int Effects() {
    return LiveChildren(Stage()->VFXList(), [](GameObject* go) { return !go->CompareTag("FillReward"); });
  }

  static std::shared_ptr<game::EquipData> Item(int equipID, int holeID) {
    auto row = *game::GameModel::Instance()->EquipConfigDic.Find(equipID);
    auto item = std::make_shared<game::EquipData>();
    item->config = row;
    item->Level = row->Level;
    item->Hurt = row->Hurt;
    item->AttackTime = row->AttackTime;
    item->ArtID = std::to_string(row->ArtID);
    item->HoleID = holeID;
    return item;
  }

  // One monster of the kind, as the game spawns it, without the game's cap.
  void Spawn(int monsterID) {
    auto* row = game::GameModel::Instance()->MonsterConfigDic.Find(monsterID);
    auto tmpl = Resources::Load<Template>("Prefab/Monster/" + std::to_string((*row)->ArtID));
    const float yaw = (Random::Range(0.0f, 90.0f) + static_cast<float>(ComeID % 4) * 90.0f) * Mathf::Deg2Rad;
    const Vector3 at = Robot()->GetTransform()->Position() + Vector3{std::sin(yaw), 0, std::cos(yaw)} * kSpawnDistance;
    auto data = std::make_shared<game::MonsterData>();
    data->InitData(*row);
    GameObject* monster = Instantiate(*tmpl);
    monster->SetActive(true);
    monster->GetTransform()->SetPosition(at);
    monster->GetTransform()->SetParent(Stage()->MonsterList(), true);
    ComeID += 1;
    monster->GetComponent<game::MonsterItem>()->InitAt(data, ComeID);
    ++Spawned;
  }

  void TopUp() {
    game::GameModel::Instance()->EnergyHP = 100;
    static const int kinds[] = {1, 2, 3, 4, 5, 6, 7};
    for (int i = LiveMonsters(); i < Monsters; ++i) Spawn(kinds[i % 7]);
    if (Last) Destroy(Last->GetGameObject());
    Last = GameObject::Create("LastProbe")->AddComponent<LastProbe>();
  }

  double Frame() {
    Clock += kFrame;
    const float angle = Clock * 0.5f;
    Robot()->MoveAt(Vector2{std::cos(angle), -std::sin(angle)});
    frameMarks.BeginFrame();
    const double start = ThreadSeconds();
    Host.Step();
    const double end = ThreadSeconds();
    TopUp();
    return end - start;
  }
};

void BM_FullBattle(benchmark::State& state) {
  const int monsters = static_cast<int>(state.range(0));
  Battle battle(monsters);
  testsupport::PhaseTotals totals;
  const int64_t spawnedBefore = battle.Spawned;
  for (auto _ : state) {
    const double seconds = battle.Frame();
    state.SetIterationTime(seconds);
    totals.Add(seconds);
  }
  totals.Report(state);
  const double frames = static_cast<double>(totals.Frames);
  state.counters["per_monster_us"] = totals.Frame / frames * 1e6 / monsters;
  state.counters["monsters"] = Battle::LiveMonsters();
  state.counters["projectiles"] = Battle::Projectiles();
  state.counters["effects"] = Battle::Effects();
  state.counters["pickups"] = Battle::Pickups();
  state.counters["kills_per_s"] =
      static_cast<double>(battle.Spawned - spawnedBefore) / (frames * kFrame);
}

BENCHMARK(BM_FullBattle)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kMeasuredFrames);

}  // namespace

BENCHMARK_MAIN();
