// The battle drawn: the real main scene and stage, the robot walking a circle with six
// weapons of six kinds firing on their own, about 100 monsters of seven kinds closing in,
// their shots, the projectiles, the pickups the dead drop and every effect, each frame drawn
// into the offscreen window at 540 x 960, copied to the window's buffer as the game does,
// and finished on the GPU (glFinish) before its clock stops. Frames last 1/60 s of game time.
//
// The software GL driver (llvmpipe) draws on LP_NUM_THREADS threads, read once when the
// context is made; so each case runs in a child process of its own with that many threads
// (Arg) and sends its figures back. CPU time is the child's whole process, the driver's
// threads included: it is what the frame costs the machine, and at one thread it is close
// to the wall time.
//
// Reported per frame (mean over the measured frames):
//   frame_ms        wall time of the whole frame (the game's update and the drawing)
//   frame_cpu_ms    process CPU time of the whole frame
//   draw_ms         wall time of the drawing alone (render, copy to the window, glFinish)
//   draw_cpu_ms     process CPU time of the drawing alone
//   game_ms         wall time of the game's update without the drawing
//   draws, instances, particles  the renderer's draw calls, mesh instances and particles
//   triangles, culled            triangles of the mesh instances drawn; renderers left out
//                                as wholly outside the camera's view
//   monsters, projectiles        live in the last frame
// RA_DRAWN_BATTLE_PNG=path writes the last frame of each case (path with "-N.png", N the
// threads) to look at; RA_DRAWN_BATTLE_FRAMES=n measures n frames instead of 240.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Desktop/GlWindow.h"
#include "app/Desktop/Renderer.h"
#include "content/MainScene.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Core/Input.h"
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
#include "tests/support/GameReset.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmupFrames = 600;  // undrawn: the first monsters close in from 40 units
const int kMeasuredFrames = std::getenv("RA_DRAWN_BATTLE_FRAMES") ? std::atoi(std::getenv("RA_DRAWN_BATTLE_FRAMES")) : 240;
constexpr int kMonsters = 100;
constexpr float kSpawnDistance = 40.0f;
// Equipment ids of the six weapons, one per mount: twin burst, piercer, blast cannon,
// laser, napalm lobber and pulse ring.
constexpr int kWeapons[6] = {1102, 1104, 1105, 1108, 1109, 1111};

double Seconds(clockid_t clock) {
  timespec ts;
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Figures {
  double FrameMs = 0, FrameCpuMs = 0, DrawMs = 0, DrawCpuMs = 0, GameMs = 0;
  double Draws = 0, Instances = 0, Particles = 0, Triangles = 0, Culled = 0, Monsters = 0, Projectiles = 0;
  bool Ok = false;
};

game::Player* Robot() { return game::GameManager::Instance->MainScenes->Player(); }
game::ScenesManager* Stage() { return game::GameManager::Instance->MainScenes->NowScenesManager.Get(); }

int LiveMonsters() {
  int n = 0;
  for (Transform* t : Stage()->MonsterList()->Children())
    if (!t->GetGameObject()->IsDestroyPending()) ++n;
  return n;
}

int Projectiles() {
  int n = 0;
  for (Transform* t : game::GameManager::Instance->MainScenes->GetTransform()->Children())
    if (!t->GetGameObject()->IsDestroyPending() && t->GetGameObject()->GetComponent<game::BulletBase>()) ++n;
  return n;
}

std::shared_ptr<game::EquipData> Item(int equipID, int holeID) {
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

int comeID = 1;

// One monster of the kind, as the game spawns it (40 units out, the four quarters in turn).
void Spawn(int monsterID) {
  auto* row = game::GameModel::Instance()->MonsterConfigDic.Find(monsterID);
  auto tmpl = Resources::Load<Template>("Prefab/Monster/" + std::to_string((*row)->ArtID));
  const float yaw = (Random::Range(0.0f, 90.0f) + static_cast<float>(comeID % 4) * 90.0f) * Mathf::Deg2Rad;
  const Vector3 at = Robot()->GetTransform()->Position() + Vector3{std::sin(yaw), 0, std::cos(yaw)} * kSpawnDistance;
  auto data = std::make_shared<game::MonsterData>();
  data->InitData(*row);
  GameObject* monster = Instantiate(*tmpl);
  monster->SetActive(true);
  monster->GetTransform()->SetPosition(at);
  monster->GetTransform()->SetParent(Stage()->MonsterList(), true);
  comeID += 1;
  monster->GetComponent<game::MonsterItem>()->InitAt(data, comeID);
}

// Monsters that died are replaced and the robot's energy topped up, so the battle holds.
void TopUp() {
  game::GameModel::Instance()->EnergyHP = 100;
  static const int kinds[] = {1, 2, 3, 4, 5, 6, 7};
  for (int i = LiveMonsters(); i < kMonsters; ++i) Spawn(kinds[i % 7]);
}

// The whole case, in the child process.
Figures RunCase(const std::string& png) {
  Figures f;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  desktop::GlWindow window;
  desktop::GlWindow::Def def;
  def.Width = kWidth;
  def.Height = kHeight;
  def.Visible = false;
  def.VSync = false;
  desktop::Renderer renderer;
  if (!window.Open(def) || !renderer.Init()) return f;
  Log::SetEcho(false);
  gametest::ResetGameStatics();
  Random::InitState(7);
  const std::string dir = testsupport::NewTempFolder("ra-drawn");
  Application::SetPersistentDataPath(dir);
  content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
  Screen::SetSize(kWidth, kHeight);
  content::BuildMainScene();
  auto* gm = game::GameManager::Instance.Get();
  gm->NotOpenFireBase();
  Stage()->SetEnabled(false);  // the battle keeps its count itself
  for (int hole = 11; hole <= 16; ++hole) Robot()->TakeOffWeapon(hole);
  for (int m = 0; m < 6; ++m) Robot()->WearWeapon(Item(kWeapons[m], 11 + m));
  TopUp();

  HeadlessHost host(kFrame);
  float clock = 0;
  auto step = [&] {
    clock += kFrame;
    const float angle = clock * 0.5f;
    Robot()->MoveAt(Vector2{std::cos(angle), -std::sin(angle)});
    host.Step();
    TopUp();
  };
  for (int i = 0; i < kWarmupFrames; ++i) step();

  double drawWall = 0, drawCpu = 0;
  Scene::SetRenderHook([&] {
    const double w0 = Seconds(CLOCK_MONOTONIC), c0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    renderer.RenderFrame(kWidth, kHeight);
    renderer.Present(kWidth, kHeight);
    renderer.Finish();
    drawWall += Seconds(CLOCK_MONOTONIC) - w0;
    drawCpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - c0;
  });
  for (int i = 0; i < 10; ++i) step();  // uploads and the target outside the clock
  drawWall = drawCpu = 0;
  double wall = 0, cpu = 0, draws = 0, instances = 0, particles = 0, triangles = 0, culled = 0;
  for (int i = 0; i < kMeasuredFrames; ++i) {
    const double w0 = Seconds(CLOCK_MONOTONIC), c0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    step();
    wall += Seconds(CLOCK_MONOTONIC) - w0;
    cpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - c0;
    draws += renderer.Stats().DrawCalls;
    instances += renderer.Stats().MeshInstances;
    particles += renderer.Stats().Particles;
    triangles += renderer.Stats().Triangles;
    culled += renderer.Stats().Culled;
  }
  const double n = kMeasuredFrames;
  f.FrameMs = wall / n * 1e3;
  f.FrameCpuMs = cpu / n * 1e3;
  f.DrawMs = drawWall / n * 1e3;
  f.DrawCpuMs = drawCpu / n * 1e3;
  f.GameMs = f.FrameMs - f.DrawMs;
  f.Draws = draws / n;
  f.Instances = instances / n;
  f.Particles = particles / n;
  f.Triangles = triangles / n;
  f.Culled = culled / n;
  f.Monsters = LiveMonsters();
  f.Projectiles = Projectiles();
  f.Ok = true;
  if (!png.empty()) renderer.SavePng(png);
  Scene::SetRenderHook(nullptr);
  std::filesystem::remove_all(dir);
  return f;
}

// Arg: the driver's threads.
void BM_DrawnBattle(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  const char* pngEnv = std::getenv("RA_DRAWN_BATTLE_PNG");
  const std::string png = pngEnv && *pngEnv ? std::string(pngEnv) + "-" + std::to_string(threads) + ".png" : "";
  Figures f;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe to the child");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
      const Figures mine = RunCase(png);
      const ssize_t written = write(fds[1], &mine, sizeof mine);
      _exit(written == static_cast<ssize_t>(sizeof mine) ? 0 : 1);
    }
    close(fds[1]);
    const ssize_t got = child > 0 ? read(fds[0], &f, sizeof f) : 0;
    close(fds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (got != static_cast<ssize_t>(sizeof f) || !f.Ok) {
      state.SkipWithError("no OpenGL 3.3 context, or the battle did not run");
      return;
    }
    state.SetIterationTime(f.FrameMs / 1e3);
  }
  state.counters["frame_ms"] = f.FrameMs;
  state.counters["frame_cpu_ms"] = f.FrameCpuMs;
  state.counters["draw_ms"] = f.DrawMs;
  state.counters["draw_cpu_ms"] = f.DrawCpuMs;
  state.counters["game_ms"] = f.GameMs;
  state.counters["draws"] = f.Draws;
  state.counters["instances"] = f.Instances;
  state.counters["particles"] = f.Particles;
  state.counters["triangles"] = f.Triangles;
  state.counters["culled"] = f.Culled;
  state.counters["monsters"] = f.Monsters;
  state.counters["projectiles"] = f.Projectiles;
}

BENCHMARK(BM_DrawnBattle)
    ->ArgName("threads")
    ->Arg(4)  // what a four-core laptop gives the driver
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
