/*
 * Draws one canvas's interface in screen pixels. Collect turns the canvas's graphics into draw
 * items, and Draw walks them in that order, feeding image triangles and text quads into one shared
 * batch. The batch sends what it holds when the texture changes, so the drawing order is kept
 * while neighbours with the same texture share a draw call. Init has to succeed before Draw,
 * because it builds the shader program and the batch's buffers.
 */
#include "app/Desktop/UiPass.h"

#include <cstddef>

#include "app/Desktop/ShaderSources.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace desktop {


bool UiPass::Init() {
  if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment)) return false;
  batch_.Init();
  // A text renderer that fails to start does not fail the pass: images still draw and Draw skips
  // the texts.
  textReady_ = text_.Init();
  return true;
}

void UiPass::Collect(const engine::Canvas& canvas, std::vector<engine::UIDrawItem>& out) {
  out.clear();
  std::vector<engine::Graphic*> graphics;
  canvas.CollectGraphics(graphics);
  for (const engine::Graphic* g : graphics) {
    engine::UIDrawItem item;
    item.Source = g;
    item.Corners = g->GetRectTransform()->ScreenCorners();
    item.Color = g->DrawColor();
    // Dropped before Populate, so no geometry is built for a graphic that would not show.
    if (item.Color.a <= 0) continue;
    g->Populate(item);
    out.push_back(std::move(item));
  }
}


void UiPass::Draw(const engine::Canvas& canvas, int screenWidth, int screenHeight, FrameStats& stats) {
  Collect(canvas, items_);
  if (items_.empty()) return;
  glViewport(0, 0, screenWidth, screenHeight);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha takes a source factor of one so that coverage adds up in the target: 0.5 over 0.5 gives
  // 0.75, not 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(program_.Uniform("uScreenSize"), static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  glUniform1i(program_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  batch_.Begin();

  for (const engine::UIDrawItem& item : items_) {
    const engine::Color c = item.Color;
    if (item.Type == engine::UIDrawItem::Kind::Image) {
      if (item.Triangles.empty()) continue;
      const GLuint tex = item.Sprite ? textures_.Get(item.Sprite->Texture) : textures_.White();
      triangles_.clear();
      for (const auto& v : item.Triangles)
        triangles_.push_back({v.Position.x, v.Position.y, v.UV.x, v.UV.y, c.r, c.g, c.b, c.a});
      batch_.Add(tex, triangles_.data(), static_cast<int>(triangles_.size()), stats);
      continue;
    }
    if (!textReady_) continue;
    // Texts are laid out in the rectangle's own frame, so rotated and scaled labels follow it.
    const engine::Vector2 origin = item.Corners[0];
    engine::Vector2 right = item.Corners[3] - origin, up = item.Corners[1] - origin;
    const float width = right.Magnitude(), height = up.Magnitude();
    // An edge of no length has no direction, and the scaling below would divide by zero.
    if (width <= 0 || height <= 0) continue;
    right = right * (1.0f / width);
    up = up * (1.0f / height);
    text_.Layout(item, width, height, glyphs_);
    for (const TextRenderer::Glyphs& g : glyphs_) {
      const engine::Color k = g.Outline ? item.OutlineColor : c;
      auto at = [&](float x, float y, float u, float v) {
        const engine::Vector2 p = origin + right * x + up * y;
        return Vertex{p.x, p.y, u, v, k.r, k.g, k.b, k.a};
      };
      const Vertex bl = at(g.X, g.Y, 0, 1), tl = at(g.X, g.Y + g.Height, 0, 0);
      const Vertex tr = at(g.X + g.Width, g.Y + g.Height, 1, 0), br = at(g.X + g.Width, g.Y, 1, 1);
      const Vertex quad[6] = {bl, tl, tr, bl, tr, br};
      batch_.Add(g.Texture, quad, 6, stats);
    }
  }
  // The triangles of the last texture are still waiting here, as no later change of texture sends
  // them.
  batch_.Flush(stats);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace desktop
