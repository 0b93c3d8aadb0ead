/*
 * Paints anti-aliased shapes into a texture one at a time. Each shape method passes Fill a signed
 * distance function, Fill turns the distance at each pixel centre into coverage, and Blend mixes
 * the colour in by that coverage. Later shapes lie over earlier ones, so the order of calls is the
 * order of layers. Done wraps the painted texture in a sprite.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"

namespace content {

// A canvas that shapes are painted onto with anti-aliased edges, each shape blended over
// what is already there. Shapes are given by signed distance functions (negative inside).
class Painter {
 public:
  Painter(const char* name, int width, int height)
      : width_(width), height_(height), tex_(std::make_shared<engine::Texture2D>(width, height)) {
    tex_->Name = name;
  }
  Painter(const char* name, int size) : Painter(name, size, size) {}

  template <class Distance>
  void Fill(engine::Color color, Distance&& distance) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        // The edge is one pixel wide: distance 0 gives half cover, -0.5 or less gives full cover,
        // 0.5 or more gives none. Distances must therefore be in pixels, or the edge blurs or
        // hardens.
        const float cover = engine::Mathf::Clamp01(0.5f - distance(x + 0.5f, y + 0.5f));
        if (cover <= 0) continue;
        Blend(x, y, color, cover);
      }
  }
  void Disc(float cx, float cy, float r, engine::Color c) {
    Fill(c, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
  }
  void RingShape(float cx, float cy, float r, float width, engine::Color c) {
    Fill(c, [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; });
  }
  // A box centred at (cx, cy), half extents (hx, hy), rounded by r, turned by deg.
  void Box(float cx, float cy, float hx, float hy, float r, engine::Color c, float deg = 0) {
    const float a = deg * engine::Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    Fill(c, [=](float x, float y) {
      // Turns the pixel back into the box's own axes, so the distance below can treat the box as
      // unturned.
      const float lx = (x - cx) * cs + (y - cy) * sn, ly = -(x - cx) * sn + (y - cy) * cs;
      const float qx = std::fabs(lx) - (hx - r), qy = std::fabs(ly) - (hy - r);
      // With hx = hy = 10 and r = 2, a point 13 right of the centre has qx = 5 and qy = -8, giving
      // 5 + 0 - 2 = 3 outside.
      return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    });
  }
  // A convex polygon, points anticlockwise.
  template <size_t N>
  void Polygon(const std::array<engine::Vector2, N>& p, engine::Color c) {
    Fill(c, [&](float x, float y) {
      float d = -1e9f;
      for (size_t i = 0; i < N; ++i) {
        const engine::Vector2 a = p[i], b = p[(i + 1) % N];
        const float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
        // Positive to the right of the edge from a to b. The largest value over the edges decides,
        // so a point is inside only when it is left of them all; clockwise points would reverse
        // the signs.
        d = std::max(d, ((x - a.x) * ey - (y - a.y) * ex) / len);
      }
      return d;
    });
  }
  std::shared_ptr<engine::Sprite> Done() { return engine::Sprite::FromTexture(tex_); }

 private:
  void Blend(int x, int y, engine::Color c, float cover) {
    const engine::Color under = tex_->GetPixel(x, y);
    const float a = c.a * cover;
    const float outA = a + under.a * (1 - a);
    // Also guards the division in mix when both layers are fully transparent.
    if (outA <= 0) return;
    // Weighs each colour by its alpha, so an empty pixel takes the top colour unchanged and soft
    // edges do not darken.
    auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / outA; };
    tex_->SetPixel(x, y, {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), outA});
  }
  int width_, height_;
  std::shared_ptr<engine::Texture2D> tex_;
};


}  // namespace content
