#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "app/Desktop/FrameStats.h"
#include "app/Desktop/GpuTextureCache.h"
#include "app/Desktop/ShaderProgram.h"
#include "app/Desktop/TexturedBatch.h"
#include "app/Desktop/TextRenderer.h"
#include "engine/Render/Camera.h"
#include "engine/UI/UIWorldCanvas.h"

namespace desktop {

// UI panels floating in the world (energy and HP bars): each world canvas's images and
// texts drawn by the camera that sees it, after that camera's scene, hidden behind nearer
// geometry but never hiding anything themselves (blended, no depth written). Lower sorting
// orders first; equal orders farthest first, and inside a canvas in hierarchy order.
// Texts are laid out in canvas units, so a font size is a size on the panel.
class WorldUiPass {
 public:
  explicit WorldUiPass(GpuTextureCache& textures) : textures_(textures) {}
  WorldUiPass(const WorldUiPass&) = delete;
  WorldUiPass& operator=(const WorldUiPass&) = delete;

  bool Init();
  // Reads this frame's world canvases (once per frame, before the cameras draw).
  void Collect();
  // The canvases this camera sees, over its finished 3D pass (its depth buffer bound).
  void Draw(const engine::Camera& camera, FrameStats& stats);
  void EndFrame() { text_.EndFrame(); }

 private:
  struct Vertex {
    float X, Y, Z, U, V, R, G, B, A;
  };
  void AddText(const engine::UIWorldCanvas& canvas, const engine::UIDrawItem& item, FrameStats& stats);

  GpuTextureCache& textures_;
  TextRenderer text_;
  ShaderProgram program_;
  TexturedBatch<Vertex, 3> batch_;
  std::vector<Vertex> scratch_;
  std::vector<engine::UIWorldCanvas> canvases_;
  std::vector<const engine::UIWorldCanvas*> order_;
  std::vector<TextRenderer::Glyphs> glyphs_;
  bool textReady_ = false;
};

}  // namespace desktop
