// 1,000 lit cubes drawn as one instanced batch and with one draw call per cube, side by side
// in the same run and at the same picture; every frame is finished on the GPU (glFinish)
// before its clock stops.
//
// A frame also pays for things that do not depend on the cubes at all: clearing the
// target, the sky, and smoothing the edges into the finished picture. So each
// round draws three frames: the scene with the cubes' layer hidden from the camera (that
// fixed part alone), then the cubes instanced, then one draw call each. The cubes' own cost
// is a frame's time less the empty frame's, measured in the same round so that the load on
// the machine weighs on all three alike. The Time column is the whole round (three frames);
// the counters carry the figures, in milliseconds per frame unless named otherwise.
//
// Mesa's software rasteriser reads LP_NUM_THREADS (0: draws on the calling thread).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/Desktop/GlWindow.h"
#include "app/Desktop/Renderer.h"
#include "app/Desktop/RenderTarget.h"
#include "app/Desktop/ShaderProgram.h"
#include "app/Desktop/ShaderSources.h"
#include "engine/Core/Core.h"
#include "engine/Render/Render.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kColumns = 25;
constexpr int kRows = 40;
constexpr int kSamples = 4;  // edges smoothed by samples, against the renderer's one sample and smoothing pass

using Clock = std::chrono::steady_clock;

struct Stage {
  desktop::GlWindow Window;
  desktop::Renderer Renderer;
  engine::Camera* Camera = nullptr;
  std::vector<engine::Transform*> Boxes;
  uint32_t BoxMask = 0;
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
    const int boxLayer = Layers::Register("Boxes");
    BoxMask = 1u << boxLayer;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->Tag = "MainCamera";
    cam->GetTransform()->SetLocalPosition({0, 40, -2});
    cam->GetTransform()->SetLocalEulerAngles({88, 0, 0});
    Camera = cam->AddComponent<engine::Camera>();
    Camera->FieldOfView = 60;
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    auto material = std::make_shared<Material>();
    material->MainColor = Color::Rgb255(200, 120, 60);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        GameObject* box = GameObject::Create("Box");
        box->Layer = boxLayer;
        box->GetTransform()->SetLocalPosition({(c - kColumns / 2) * 1.0f, 0, (r - kRows / 2) * 1.0f});
        box->GetTransform()->SetLocalEulerAngles({0, static_cast<float>((r * 7 + c * 13) % 90), 0});
        box->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), material);
        Boxes.push_back(box->GetTransform());
      }
    Scene::RunFrame(1.0f / 60.0f);
  }

  void SizeBoxes(float size) {
    for (engine::Transform* t : Boxes) t->SetLocalScale({size, size, size});
  }
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

enum class Frame { Empty, Instanced, OneDrawEach };

// One whole frame as the game draws it, finished on the GPU; returns its seconds.
double DrawFrame(Stage& stage, Frame frame, int w, int h) {
  stage.Camera->CullingMask = frame == Frame::Empty ? ~stage.BoxMask : engine::Layers::AllLayers;
  stage.Renderer.SetInstancing(frame != Frame::OneDrawEach);
  const auto start = Clock::now();
  stage.Renderer.RenderFrame(w, h);
  stage.Renderer.Finish();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Args: width, height, cube edge in hundredths of the 1-unit grid spacing.
void BM_ThousandBoxes(benchmark::State& state) {
  Stage& stage = TheStage();
  if (!stage.Ready) {
    state.SkipWithError("no OpenGL 3.3 context, or the renderer did not start");
    return;
  }
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  engine::Screen::SetSize(w, h);
  stage.SizeBoxes(static_cast<float>(state.range(2)) / 100.0f);
  engine::Scene::RunFrame(1.0f / 60.0f);

  // Uploads and target allocation happen outside the clock; the counts come from here.
  DrawFrame(stage, Frame::OneDrawEach, w, h);
  const double objects = stage.Renderer.Stats().MeshInstances;
  const double oneEachCalls = stage.Renderer.Stats().DrawCalls;
  DrawFrame(stage, Frame::Instanced, w, h);
  const double instancedCalls = stage.Renderer.Stats().DrawCalls;
  DrawFrame(stage, Frame::Empty, w, h);
  const double emptyCalls = stage.Renderer.Stats().DrawCalls;

  // Whichever frame comes first after the clock starts should not always be the same one.
  constexpr Frame kOrder[3] = {Frame::Empty, Frame::Instanced, Frame::OneDrawEach};
  double seconds[3] = {};
  int round = 0;
  for (auto _ : state) {
    for (int k = 0; k < 3; ++k) {
      const Frame f = kOrder[(round + k) % 3];
      seconds[static_cast<int>(f)] += DrawFrame(stage, f, w, h);
    }
    ++round;
  }
  stage.Camera->CullingMask = engine::Layers::AllLayers;
  stage.Renderer.SetInstancing(true);

  const double n = static_cast<double>(state.iterations());
  const double emptyMs = seconds[0] / n * 1e3, instancedMs = seconds[1] / n * 1e3, oneEachMs = seconds[2] / n * 1e3;
  const double instancedObjectsMs = instancedMs - emptyMs, oneEachObjectsMs = oneEachMs - emptyMs;
  state.counters["empty_ms"] = emptyMs;
  state.counters["inst_frame_ms"] = instancedMs;
  state.counters["each_frame_ms"] = oneEachMs;
  state.counters["inst_objects_ms"] = instancedObjectsMs;
  state.counters["each_objects_ms"] = oneEachObjectsMs;
  state.counters["frame_ratio"] = oneEachMs / instancedMs;
  state.counters["objects_ratio"] = instancedObjectsMs > 0 ? oneEachObjectsMs / instancedObjectsMs : 0;
  // What one cube costs when batched, and what a draw call of its own adds to that.
  state.counters["inst_us_per_object"] = instancedObjectsMs * 1e3 / objects;
  state.counters["extra_us_per_draw"] = (oneEachMs - instancedMs) * 1e3 / (oneEachCalls - instancedCalls);
  state.counters["objects"] = objects;
  state.counters["inst_draws"] = instancedCalls - emptyCalls;
  state.counters["each_draws"] = oneEachCalls - emptyCalls;
}

BENCHMARK(BM_ThousandBoxes)
    ->ArgNames({"w", "h", "size"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Args({kWidth, kHeight, 60})  // the game's window, cubes a little over half the spacing
    ->Args({135, 240, 60})         // a quarter of it each way: the same cubes, a sixteenth of the pixels
    ->Args({kWidth, kHeight, 5})   // cubes of about a pixel: the cost of the geometry alone
    ->Args({kWidth, kHeight, 100});  // cubes touching: the screen covered

// Where an empty frame's time would go, drawn with the renderer's own target and sky shader,
// with one sample a pixel or several resolved into one.
// Args: width, height, samples per pixel, parts (0 clear; 1 clear and sky; 2 clear, sky and
// the resolve of the samples).
void BM_EmptyFrameParts(benchmark::State& state) {
  Stage& stage = TheStage();
  if (!stage.Ready) {
    state.SkipWithError("no OpenGL 3.3 context, or the renderer did not start");
    return;
  }
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const int samples = static_cast<int>(state.range(2)), parts = static_cast<int>(state.range(3));
  desktop::RenderTarget target;
  desktop::ShaderProgram sky;
  GLuint vao = 0;
  if (!target.Resize(w, h, samples) || !sky.Build("sky", desktop::shaders::kSkyVertex, desktop::shaders::kSkyFragment)) {
    state.SkipWithError("the frame target or the sky shader did not build");
    return;
  }
  glGenVertexArrays(1, &vao);
  engine::Screen::SetSize(w, h);
  const engine::Matrix4x4 inverse =
      (stage.Camera->ProjectionMatrix() * stage.Camera->WorldToCameraMatrix()).Inverse();
  sky.Use();
  glUniformMatrix4fv(sky.Uniform("uInverseViewProjection"), 1, GL_FALSE, &inverse.m[0][0]);
  glUniform3f(sky.Uniform("uTop"), 0.3f, 0.5f, 0.9f);
  glUniform3f(sky.Uniform("uHorizon"), 0.8f, 0.85f, 0.9f);
  glUniform3f(sky.Uniform("uBottom"), 0.3f, 0.3f, 0.3f);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  for (auto _ : state) {
    target.Bind();
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (parts >= 1) {
      glDepthMask(GL_FALSE);
      glBindVertexArray(vao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    if (parts >= 2) target.Resolve();
    glFinish();
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteVertexArrays(1, &vao);
}

BENCHMARK(BM_EmptyFrameParts)
    ->ArgNames({"w", "h", "samples", "parts"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ArgsProduct({{kWidth}, {kHeight}, {1, kSamples}, {0, 1, 2}})
    ->ArgsProduct({{135}, {240}, {kSamples}, {0, 1, 2}});

}  // namespace

BENCHMARK_MAIN();
