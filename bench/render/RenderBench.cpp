// 1,000 lit cubes drawn as one instanced batch against one draw call per cube, in the same
// run and at the same picture; every frame is finished on the GPU before the clock stops.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>

#include "app/Desktop/GlWindow.h"
#include "app/Desktop/Renderer.h"
#include "engine/Core/Core.h"
#include "engine/Render/Render.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kColumns = 25;
constexpr int kRows = 40;

struct Stage {
  desktop::GlWindow Window;
  desktop::Renderer Renderer;
  bool Ready = false;

  Stage() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    desktop::GlWindow::Def def;
    def.Width = kWidth;
    def.Height = kHeight;
    def.Visible = false;
    def.VSync = false;
    Ready = Window.Open(def) && Renderer.Init();
    if (!Ready) return;
    using namespace engine;
    Screen::SetSize(kWidth, kHeight);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->Tag = "MainCamera";
    cam->GetTransform()->SetLocalPosition({0, 40, -2});
    cam->GetTransform()->SetLocalEulerAngles({88, 0, 0});
    cam->AddComponent<Camera>()->FieldOfView = 60;
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    auto material = std::make_shared<Material>();
    material->MainColor = Color::Rgb255(200, 120, 60);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        GameObject* box = GameObject::Create("Box");
        box->GetTransform()->SetLocalPosition({(c - kColumns / 2) * 1.0f, 0, (r - kRows / 2) * 1.0f});
        box->GetTransform()->SetLocalScale({0.6f, 0.6f, 0.6f});
        box->GetTransform()->SetLocalEulerAngles({0, static_cast<float>((r * 7 + c * 13) % 90), 0});
        box->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), material);
      }
    Scene::RunFrame(1.0f / 60.0f);
  }
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

void DrawBoxes(benchmark::State& state, bool instanced) {
  Stage& stage = TheStage();
  if (!stage.Ready) {
    state.SkipWithError("no OpenGL 3.3 context, or the renderer did not start");
    return;
  }
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  engine::Screen::SetSize(w, h);
  stage.Renderer.SetInstancing(instanced);
  stage.Renderer.RenderFrame(w, h);  // uploads outside the timed loop
  stage.Renderer.Finish();
  for (auto _ : state) {
    stage.Renderer.RenderFrame(w, h);
    stage.Renderer.Finish();
  }
  state.counters["draw_calls"] = stage.Renderer.Stats().DrawCalls;
  state.counters["objects"] = stage.Renderer.Stats().MeshInstances;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ThousandBoxesInstanced(benchmark::State& state) { DrawBoxes(state, true); }
void BM_ThousandBoxesOneDrawEach(benchmark::State& state) { DrawBoxes(state, false); }

BENCHMARK(BM_ThousandBoxesInstanced)->Unit(benchmark::kMillisecond)->UseRealTime()->Args({kWidth, kHeight})->Args({135, 240});
BENCHMARK(BM_ThousandBoxesOneDrawEach)->Unit(benchmark::kMillisecond)->UseRealTime()->Args({kWidth, kHeight})->Args({135, 240});

}  // namespace

BENCHMARK_MAIN();
