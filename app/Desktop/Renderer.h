#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Desktop/EdgeSmoothPass.h"
#include "app/Desktop/FrameStats.h"
#include "app/Desktop/GpuMeshCache.h"
#include "app/Desktop/GpuTextureCache.h"
#include "app/Desktop/RenderTarget.h"
#include "app/Desktop/ScenePass.h"
#include "app/Desktop/UiPass.h"
#include "app/Desktop/WorldUiPass.h"

namespace desktop {

// Draws the scene as it stands into the frame target: the cameras in depth order, each
// with its 3D pass, the world canvases it sees, and then the screen canvases it shows;
// overlay canvases come last, over everything. The first camera's 3D picture is drawn with
// one sample a pixel and its edges smoothed by full-screen passes before anything is drawn
// over it, so bars, text and icons stay sharp. Needs a current GL 3.3 context. It only reads the scene.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool Init();
  void SetInstancing(bool on) { scene_.SetInstancing(on); }
  // One frame at the given pixel size (the engine's Screen size should match).
  void RenderFrame(int width, int height);
  // Waits until the GPU has finished the frame.
  void Finish() const;
  void Present(int screenWidth, int screenHeight) const { target_.BlitToScreen(screenWidth, screenHeight); }
  // The last frame, RGBA8, top row first.
  std::vector<uint8_t> ReadPixels() const { return target_.ReadPixels(); }
  int Width() const { return target_.Width(); }
  int Height() const { return target_.Height(); }
  bool SavePng(const std::string& path) const;
  const FrameStats& Stats() const { return stats_; }

 private:
  GpuMeshCache meshes_;
  GpuTextureCache textures_;
  ScenePass scene_;
  UiPass ui_;
  WorldUiPass worldUi_;
  EdgeSmoothPass edges_;
  SceneSnapshot snapshot_;
  RenderTarget target_;
  FrameStats stats_;
  bool ready_ = false;
};

}  // namespace desktop
