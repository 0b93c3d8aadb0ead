#pragma once
// The one painter of the game's pictures. A picture is a texture painted on its first use
// (`Painter::Sprite`, `Painter::Texture`): shapes blended onto the canvas with anti-aliased
// edges (`Fill` and the shapes built on it), or pixels set from a shading function
// (`Shade`). Every shape names the bounds it can touch and only the pixels inside them are
// visited, so a small shape on a large canvas costs only its own pixels.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"

namespace content {

// A rectangle of canvas coordinates (pixels, origin at the bottom left) that holds every
// point where a shape's distance is under half a pixel, so no pixel outside it is touched.
struct PaintBounds {
  float X0, Y0, X1, Y1;

  // The box of half extents (hx, hy) about (cx, cy).
  static PaintBounds Around(float cx, float cy, float hx, float hy) { return {cx - hx, cy - hy, cx + hx, cy + hy}; }
  static PaintBounds Around(float cx, float cy, float r) { return Around(cx, cy, r, r); }
  PaintBounds Union(const PaintBounds& o) const;
  PaintBounds Intersect(const PaintBounds& o) const;
};

class Painter {
 public:
  using Paint = std::function<void(Painter&)>;

  // A sprite of the picture that `paint` paints onto a canvas of `background`, painted the
  // first time its pixels are needed (shown, or read) and never again.
  static std::shared_ptr<engine::Sprite> Sprite(const char* name, int width, int height, Paint paint,
                                                engine::Color background = engine::Color::Clear());
  // The same as a texture, for surfaces of the 3D world.
  static std::shared_ptr<engine::Texture2D> Texture(const char* name, int width, int height, Paint paint,
                                                    engine::Color background = engine::Color::Clear());

  explicit Painter(engine::Texture2D& canvas) : canvas_(canvas) {}
  int Width() const { return canvas_.Width(); }
  int Height() const { return canvas_.Height(); }
  // The whole canvas, for shapes that reach every pixel.
  PaintBounds Whole() const { return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())}; }

  // Coverage of a pixel by a shape whose signed distance (negative inside, in pixels) is d.
  static float Coverage(float d) { return engine::Mathf::Clamp01(0.5f - d); }
  // Distance from p to the segment a-b.
  static float SegmentDistance(float px, float py, float ax, float ay, float bx, float by);
  // Signed distance to the triangle a-b-c, either winding.
  static float TriangleDistance(float px, float py, float ax, float ay, float bx, float by, float cx, float cy);
  // Signed distance to the box about (cx, cy) of half extents (hx, hy), its corners rounded
  // by r. It never falls below the distance to the box's sides' lines, so the box's bounds
  // grown by half a pixel hold every pixel it covers, whatever r.
  static float BoxDistance(float px, float py, float cx, float cy, float hx, float hy, float r = 0);

  // Blends the colour over the canvas by the coverage of the shape of signed distance
  // `distance(x, y)` (at pixel centres), for the pixels within `bounds`.
  template <class Distance>
  void Fill(engine::Color color, const PaintBounds& bounds, Distance&& distance) {
    const Span s = SpanOf(bounds);
    for (int y = s.Y0; y <= s.Y1; ++y)
      for (int x = s.X0; x <= s.X1; ++x) {
        const float cover = Coverage(distance(x + 0.5f, y + 0.5f));
        if (cover <= 0) continue;
        Blend(x, y, color, cover);
      }
  }
  // Sets each pixel within `bounds` to `shade(x, y)` at its centre; the rest keep the
  // background, which must be what the shading gives there.
  template <class Shading>
  void Shade(const PaintBounds& bounds, Shading&& shade) {
    const Span s = SpanOf(bounds);
    for (int y = s.Y0; y <= s.Y1; ++y)
      for (int x = s.X0; x <= s.X1; ++x) canvas_.SetPixel(x, y, shade(x + 0.5f, y + 0.5f));
  }
  // Sets the whole pixels x0 ≤ x < x1, y0 ≤ y < y1 to the colour, with no blending.
  void Set(int x0, int y0, int x1, int y1, engine::Color c);
  // Sets one pixel (whole pixel coordinates), for pictures made pixel by pixel.
  void SetPixel(int x, int y, engine::Color c) { canvas_.SetPixel(x, y, c); }

  void Disc(float cx, float cy, float r, engine::Color c);
  void RingShape(float cx, float cy, float r, float width, engine::Color c);
  // A box centred at (cx, cy), half extents (hx, hy), rounded by r, turned by deg.
  void Box(float cx, float cy, float hx, float hy, float r, engine::Color c, float deg = 0);
  // A convex polygon, points anticlockwise (a point repeated next to itself is passed over).
  template <size_t N>
  void Polygon(const std::array<engine::Vector2, N>& p, engine::Color c) {
    Fill(c, PolygonBounds(p.data(), N), [&](float x, float y) {
      float d = -1e9f;
      for (size_t i = 0; i < N; ++i) {
        const engine::Vector2 a = p[i], b = p[(i + 1) % N];
        const float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
        d = std::max(d, ((x - a.x) * ey - (y - a.y) * ex) / len);
      }
      return d;
    });
  }

 private:
  // Whole pixels, inclusive, clipped to the canvas.
  struct Span {
    int X0, Y0, X1, Y1;
  };
  Span SpanOf(const PaintBounds& bounds) const;
  static PaintBounds PolygonBounds(const engine::Vector2* p, size_t n);
  void Blend(int x, int y, engine::Color c, float cover);

  engine::Texture2D& canvas_;
};

}  // namespace content
