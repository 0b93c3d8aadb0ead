#include "app/Desktop/Renderer.h"

#include "app/Desktop/PngFile.h"
#include "engine/Render/Camera.h"

namespace desktop {

Renderer::Renderer() : scene_(meshes_, textures_) {}
Renderer::~Renderer() = default;

bool Renderer::Init() {
  ready_ = scene_.Init();
  return ready_;
}

void Renderer::RenderFrame(int width, int height) {
  stats_ = {};
  if (!ready_ || !target_.Resize(width, height)) return;
  target_.Bind();
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (engine::Camera* camera : engine::Camera::AllCameras()) scene_.Draw(*camera, stats_);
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
