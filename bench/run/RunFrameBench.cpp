// A whole headless frame of a run with 100 live monsters chasing the robot: the real main
// scene and stage (its walkable surface, walls, buildings and ores), the robot walking a
// circle by the stick, the monsters' own code with their agents and bodies, and every engine
// system, at phone frames of 1/60 s and at the game's target rate of 300 frames a second.
//
// The robot carries no weapons (no monster dies, so the hundred stay) and its energy is
// topped up between frames (it never dies). A monster that leaves is replaced between
// frames. The monsters come from the game's templates "Prefab/Monster/N" when the content
// has them, else from a stand-in with the same parts (body, agent, model, fire point, bar).
//
// Reported per frame (mean over the measured frames, CPU time of the calling thread):
//   frame_ms       the whole frame
//   fixed_game_ms  every FixedUpdate (the game's physics-step code)
//   physics_ms     the physics step with its trigger and collision callbacks
//   update_ms      every Update (the game's per-frame code: monsters, robot, spawner, camera)
//   post_ms        routines, then navigation (crowd and agents), tweens and particles
//   late_ms        every LateUpdate, then 2D physics, audio and UI layout
//   other_ms       the rest: start, input, pre-update systems, end-of-frame removals
//   monsters       live monsters at the end (100)
//   mean_distance  their mean distance from the robot at the end (spawned at 40)
// The split comes from probes: a component made before the scene (first in every pass), one
// made anew between frames (last in every pass) and a system added after the engine's own
// (last in every phase).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/MainScene.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Image.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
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

constexpr int kMonsters = 100;
constexpr float kWarmupSeconds = 4;

// A monster with the parts every monster template has, for when the content has none.
GameObject* StandInMonster() {
  GameObject* go = GameObject::Create("Monster");
  go->Tag = "Monster";
  go->AddComponent<Rigidbody>(
      RigidbodyDef{.UseGravity = false, .IsKinematic = true, .Constraints = RigidbodyConstraints::FreezeRotation});
  go->AddComponent<CapsuleCollider>(0.5f, 2.0f, 1, Vector3{0, 1, 0});
  go->AddComponent<NavMeshAgent>();
  GameObject* info = GameObject::Create("InfoUI", go->GetTransform());
  GameObject::Create("HP", info->GetTransform())->AddComponent<Image>();
  GameObject* model = GameObject::Create("Model", go->GetTransform());
  auto* body = model->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), std::make_shared<Material>());
  GameObject::Create("FirePoint", model->GetTransform())->GetTransform()->SetLocalPosition({0, 1, 0.6f});
  auto* item = go->AddComponent<game::MonsterItem>();
  static auto strike = std::make_shared<Template>(Template{"Strike", [] { return GameObject::Create("Strike"); }});
  item->Bullet = strike;
  item->ModelRendererList.emplace_back(body);
  item->AttackAudio = go->AddComponent<AudioSource>();
  return go;
}

struct Run {
  std::string Dir;
  FirstProbe* First = nullptr;
  PhaseProbe Phases;
  Ref<LastProbe> Last;
  float FrameSeconds;
  HeadlessHost Host;
  float Clock = 0;
  bool StandIns = false;

  explicit Run(float frameSeconds) : FrameSeconds(frameSeconds), Host(frameSeconds) {
    Log::SetEcho(false);
    gametest::ResetGameStatics();
    Dir = testsupport::NewTempFolder("ra-bench");
    Application::SetPersistentDataPath(Dir);
    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    First = GameObject::Create("FirstProbe")->AddComponent<FirstProbe>();
    content::BuildMainScene();
    for (int art = 1; art <= 10; ++art) {
      const std::string path = "Prefab/Monster/" + std::to_string(art);
      if (Resources::Load<Template>(path)) continue;
      StandIns = true;
      Resources::Register<Template>(path, std::make_shared<Template>(Template{path, StandInMonster}));
    }
    Scene::AddSystem(&Phases);
    auto* gm = game::GameManager::Instance.Get();
    gm->NotOpenFireBase();
    for (int hole = 11; hole <= 16; ++hole) Robot()->TakeOffWeapon(hole);
    TopUp();
    for (float t = 0; t < kWarmupSeconds; t += FrameSeconds) Frame();
  }
  ~Run() {
    Scene::RemoveSystem(&Phases);
    gametest::ResetGameStatics();
    std::filesystem::remove_all(Dir);
  }

  static game::Player* Robot() { return game::GameManager::Instance->MainScenes->Player(); }
  static Transform* MonsterList() { return game::GameManager::Instance->MainScenes->NowScenesManager->MonsterList(); }
  static int LiveMonsters() {
    int n = 0;
    for (Transform* t : MonsterList()->Children())
      if (!t->GetGameObject()->IsDestroyPending()) ++n;
    return n;
  }

  // How far the monsters are from the robot on average: the chase closes in from 40.
  static double MeanDistance() {
    double sum = 0;
    int n = 0;
    const Vector3 robot = Robot()->GetTransform()->Position();
    for (Transform* t : MonsterList()->Children()) {
      sum += Vector3::Distance(t->Position(), robot);
      ++n;
    }
    return n ? sum / n : 0;
  }

  // Between frames: energy full, the hundred complete (a mix of kinds), a fresh last probe.
  void TopUp() {
    game::GameModel::Instance()->EnergyHP = 100;
    auto* gm = game::GameManager::Instance.Get();
    static const int kinds[] = {1, 2, 3, 4, 5, 6, 7};
    for (int i = LiveMonsters(); i < kMonsters; ++i) gm->AddMonster(kinds[i % 7]);
    if (Last) Destroy(Last->GetGameObject());
    Last = GameObject::Create("LastProbe")->AddComponent<LastProbe>();
  }

  // One frame with the robot walking a circle of 10 units at its 5 units a second.
  double Frame() {
    Clock += FrameSeconds;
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

// The argument is the frame rate: 60 (a phone's frame) or 300 (the game's target rate).
void BM_RunFrameHundredMonsters(benchmark::State& state) {
  Run run(1.0f / static_cast<float>(state.range(0)));
  testsupport::PhaseTotals totals;
  for (auto _ : state) {
    const double seconds = run.Frame();
    state.SetIterationTime(seconds);
    totals.Add(seconds);
  }
  totals.Report(state);
  state.counters["monsters"] = Run::LiveMonsters();
  state.counters["mean_distance"] = Run::MeanDistance();
  state.counters["stand_ins"] = run.StandIns ? 1 : 0;
}

BENCHMARK(BM_RunFrameHundredMonsters)->Arg(60)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace

BENCHMARK_MAIN();
