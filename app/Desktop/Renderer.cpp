/*
 * Runs the passes of a frame over one snapshot of the scene and one pair of GPU caches, which are
 * swept after the last pass has used them. Drawing starts in the scene buffer and moves to the
 * frame once, when the first camera's 3D picture is smoothed.
 */
#include "app/Desktop/Renderer.h"

#include <algorithm>

#include "app/Desktop/PngFile.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Canvas.h"

namespace desktop {

Renderer::Renderer() : scene_(meshes_, textures_), ui_(textures_), worldUi_(textures_) {}
Renderer::~Renderer() = default;

bool Renderer::Init() {
  ready_ = scene_.Init() && ui_.Init() && worldUi_.Init() && edges_.Init();
  return ready_;
}

void Renderer::RenderFrame(int width, int height) {
  stats_ = {};
  if (!ready_ || !target_.Resize(width, height, 1, true)) return;
  target_.BindScene();
  // Scissor and depth mask also limit glClear, so both are reset first.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  snapshot_.Take();
  const std::vector<engine::Canvas*> canvases = engine::Canvas::RootCanvases();
  const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
  worldUi_.Collect();
  bool smoothed = !target_.HasSceneBuffer();
  auto smooth = [&] {
    if (smoothed) return;
    // Runs once per frame; later cameras draw straight into the frame, since copying again would
    // wipe what lies over it.
    smoothed = true;
    target_.CopySceneToFrame();
    edges_.Draw(target_.SceneTexture(), target_.Width(), target_.Height());
    stats_.DrawCalls += 2;
  };
  for (engine::Camera* camera : cameras) {
    scene_.Draw(*camera, snapshot_, stats_);
    smooth();
    worldUi_.Draw(*camera, stats_);
    for (engine::Canvas* canvas : canvases)
      if (!canvas->IsWorldSpace() && canvas->EventCamera() == camera) ui_.Draw(*canvas, width, height, stats_);
  }
  // With no camera the loop never smoothed, and overlays still need the frame bound.
  smooth();
  for (engine::Canvas* canvas : canvases) {
    if (canvas->IsWorldSpace()) continue;
    const engine::Camera* cam = canvas->EventCamera();
    // A canvas whose camera is not drawing shows as an overlay, as it lays itself out.
    if (!cam || std::find(cameras.begin(), cameras.end(), cam) == cameras.end())
      ui_.Draw(*canvas, width, height, stats_);
  }
  ui_.EndFrame();
  worldUi_.EndFrame();
  target_.Resolve();
  meshes_.Sweep();
  textures_.Sweep();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Finish() const { glFinish(); }

bool Renderer::SavePng(const std::string& path) const {
  return PngFile::Write(path, target_.Width(), target_.Height(), target_.ReadPixels());
}

}  // namespace desktop
