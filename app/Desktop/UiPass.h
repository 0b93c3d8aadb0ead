#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "app/Desktop/FrameStats.h"
#include "app/Desktop/GpuTextureCache.h"
#include "app/Desktop/ShaderProgram.h"
#include "app/Desktop/TexturedBatch.h"
#include "app/Desktop/TextRenderer.h"
#include "engine/UI/UIDrawItem.h"

namespace engine {
class Canvas;
}

namespace desktop {

// The UI over the 3D picture: each canvas's images (colour, sprite, fill) and texts in
// hierarchy order, later siblings on top. Quads sharing a texture go out in one draw.
class UiPass {
 public:
  explicit UiPass(GpuTextureCache& textures) : textures_(textures) {}
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  bool Init();
  // Everything one root canvas shows, in draw order (reads the scene only).
  static void Collect(const engine::Canvas& canvas, std::vector<engine::UIDrawItem>& out);
  void Draw(const engine::Canvas& canvas, int screenWidth, int screenHeight, FrameStats& stats);
  void EndFrame() { text_.EndFrame(); }

 private:
  struct Vertex {
    float X, Y, U, V, R, G, B, A;
  };

  GpuTextureCache& textures_;
  TextRenderer text_;
  ShaderProgram program_;
  TexturedBatch<Vertex, 2> batch_;
  std::vector<Vertex> triangles_;
  std::vector<engine::UIDrawItem> items_;
  std::vector<TextRenderer::Glyphs> glyphs_;
  bool textReady_ = false;
};

}  // namespace desktop
