/*
 * Draws the panels that stand in the world, once for each camera that views them. Collect refills
 * the shared canvas list, and Draw then picks the canvases of its camera, sorts them and sends
 * their images and texts through one batch. Images arrive with world positions already worked out,
 * while AddText places text quads in the panel's plane and transforms them itself. Init has to
 * succeed before Draw.
 */
#include "app/Desktop/WorldUiPass.h"

#include <algorithm>
#include <cstddef>

#include "app/Desktop/CameraViewport.h"
#include "app/Desktop/ShaderSources.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIDrawList.h"

namespace desktop {

bool WorldUiPass::Init() {
  if (!program_.Build("world ui", shaders::kWorldUiVertex, shaders::kUiFragment)) return false;
  batch_.Init();
  textReady_ = text_.Init();
  return true;
}

void WorldUiPass::Collect() { engine::UIDrawList::CollectWorld(canvases_); }


// Each quad corner is found in the plane from the rectangle's unit edge vectors, then PlaneToWorld
// carries it into the world with z = 0. A rectangle without width or height is left out, since its
// edges could not be scaled to unit length.
void WorldUiPass::AddText(const engine::UIWorldCanvas& canvas, const engine::UIDrawItem& item, FrameStats& stats) {
  // Laid out in the plane like a screen label, then carried into the world with the panel.
  const engine::Vector2 origin = item.Corners[0];
  engine::Vector2 right = item.Corners[3] - origin, up = item.Corners[1] - origin;
  const float width = right.Magnitude(), height = up.Magnitude();
  if (width <= 0 || height <= 0) return;
  right = right * (1.0f / width);
  up = up * (1.0f / height);
  text_.Layout(item, width, height, glyphs_);
  for (const TextRenderer::Glyphs& g : glyphs_) {
    const engine::Color k = g.Outline ? item.OutlineColor : item.Color;
    auto at = [&](float x, float y, float u, float v) {
      const engine::Vector2 p = origin + right * x + up * y;
      const engine::Vector3 w = canvas.PlaneToWorld.MultiplyPoint3x4({p.x, p.y, 0});
      return Vertex{w.x, w.y, w.z, u, v, k.r, k.g, k.b, k.a};
    };
    const Vertex bl = at(g.X, g.Y, 0, 1), tl = at(g.X, g.Y + g.Height, 0, 0);
    const Vertex tr = at(g.X + g.Width, g.Y + g.Height, 1, 0), br = at(g.X + g.Width, g.Y, 1, 1);
    const Vertex quad[6] = {bl, tl, tr, bl, tr, br};
    batch_.Add(g.Texture, quad, 6, stats);
  }
}

void WorldUiPass::Draw(const engine::Camera& camera, FrameStats& stats) {
  const engine::Matrix4x4 view = camera.WorldToCameraMatrix();
  struct Entry {
    // Points into canvases_, so that list must not change while Draw runs.
    const engine::UIWorldCanvas* Canvas;
    float Depth;
  };
  std::vector<Entry> seen;
  for (const engine::UIWorldCanvas& c : canvases_) {
    if (c.Viewer != &camera) continue;
    // The mask holds one bit per layer: a canvas on layer 5 is drawn only if bit 32 is set.
    if (!(camera.CullingMask & (1u << c.Source->GetGameObject()->Layer))) continue;
    seen.push_back({&c, view.MultiplyPoint3x4(c.PlaneToWorld.GetPosition()).z});
  }
  if (seen.empty()) return;
  // Canvases equal in both order and depth keep their collected order, so overlapping panels do
  // not swap from frame to frame.
  std::stable_sort(seen.begin(), seen.end(), [](const Entry& a, const Entry& b) {
    if (a.Canvas->SortingOrder != b.Canvas->SortingOrder) return a.Canvas->SortingOrder < b.Canvas->SortingOrder;
    return a.Depth > b.Depth;
  });

  ApplyCameraViewport(camera);
  const engine::Matrix4x4 viewProjection = camera.ProjectionMatrix() * view;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Testing without writing lets the scene hide a panel, while overlapping items in one plane all
  // blend in drawing order.
  glDepthMask(GL_FALSE);
  // Panels are seen from either side (a bar tilted past the camera stays visible).
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection.m[0][0]);
  glUniform1i(program_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  batch_.Begin();

  for (const Entry& e : seen) {
    for (const engine::UIDrawItem& item : e.Canvas->Items) {
      if (item.Type == engine::UIDrawItem::Kind::Text) {
        if (textReady_) AddText(*e.Canvas, item, stats);
        continue;
      }
      const engine::Color c = item.Color;
      const GLuint tex = item.Sprite ? textures_.Get(item.Sprite->Texture) : textures_.White();
      scratch_.clear();
      for (const auto& v : item.Triangles)
        scratch_.push_back({v.World.x, v.World.y, v.World.z, v.UV.x, v.UV.y, c.r, c.g, c.b, c.a});
      batch_.Add(tex, scratch_.data(), static_cast<int>(scratch_.size()), stats);
    }
  }
  // Must come before the state below is reset, because the last batch still needs blending and the
  // bound vertex layout.
  batch_.Flush(stats);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace desktop
