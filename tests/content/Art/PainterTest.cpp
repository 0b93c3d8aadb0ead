#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "content/Art/Painter.h"
#include "engine/Math/Mathf.h"

namespace arttest {

namespace {

using content::PaintBounds;
using content::Painter;
using engine::Color;
using engine::Texture2D;
using engine::Vector2;

// The distance of a convex polygon as the painter defines it: the largest of the signed
// distances to its sides' lines, a side of no length passed over.
template <size_t N>
std::function<float(float, float)> PolygonDistance(std::array<Vector2, N> p) {
  return [p](float x, float y) {
    float d = -1e9f;
    for (size_t i = 0; i < N; ++i) {
      const Vector2 a = p[i], b = p[(i + 1) % N];
      const float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
      if (len > 0) d = std::max(d, ((x - a.x) * ey - (y - a.y) * ex) / len);
    }
    return d;
  };
}

std::function<float(float, float)> TurnedBoxDistance(float cx, float cy, float hx, float hy, float r, float deg) {
  const float a = deg * engine::Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
  return [=](float x, float y) {
    return Painter::BoxDistance((x - cx) * cs + (y - cy) * sn, -(x - cx) * sn + (y - cy) * cs, 0, 0, hx, hy, r);
  };
}

// A shape painted within the bounds its painter works out gives the very pixels of the same
// distance painted over the whole canvas: the faint outermost edge pixels, a sharp corner's
// reach and a turned box's corners all fall inside the bounds.
TEST(Painter, ShapesPaintedWithinTheirBoundsMatchTheWholeCanvasPaintedPixelForPixel) {
  struct Row {
    const char* name;
    std::function<void(Painter&, Color)> shape;
    std::function<float(float, float)> distance;
  };
  const Row rows[] = {
      {"disc over the canvas edge", [](Painter& p, Color c) { p.Disc(3, 30, 10.3f, c); },
       [](float x, float y) { return std::hypot(x - 3, y - 30) - 10.3f; }},
      {"thick ring", [](Painter& p, Color c) { p.RingShape(32, 32, 20, 7.5f, c); },
       [](float x, float y) { return std::fabs(std::hypot(x - 32, y - 32) - 20) - 7.5f / 2; }},
      {"box turned 30 degrees, rounder than it is wide", [](Painter& p, Color c) { p.Box(30, 34, 6, 20, 9, c, 30); },
       TurnedBoxDistance(30, 34, 6, 20, 9, 30)},
      {"thin box turned upright", [](Painter& p, Color c) { p.Box(33.3f, 31, 25, 1.5f, 1, c, 90); },
       TurnedBoxDistance(33.3f, 31, 25, 1.5f, 1, 90)},
      {"needle-sharp triangle",
       [](Painter& p, Color c) {
         p.Polygon<3>({Vector2{5, 30.5f}, Vector2{50, 33.5f}, Vector2{5, 36.5f}}, c);
       },
       PolygonDistance<3>({Vector2{5, 30.5f}, Vector2{50, 33.5f}, Vector2{5, 36.5f}})},
      {"quad with its first point repeated last",
       [](Painter& p, Color c) {
         p.Polygon<4>({Vector2{40, 58}, Vector2{20, 28}, Vector2{32, 28}, Vector2{40, 58}}, c);
       },
       PolygonDistance<4>({Vector2{40, 58}, Vector2{20, 28}, Vector2{32, 28}, Vector2{40, 58}})},
  };
  const Color colour(0.9f, 0.4f, 0.2f, 0.8f);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Over a half-covered background, so the blend of every touched pixel shows.
    Texture2D bounded(64, 64, Color(0.1f, 0.2f, 0.7f, 0.5f)), whole(64, 64, Color(0.1f, 0.2f, 0.7f, 0.5f));
    Painter a(bounded), b(whole);
    row.shape(a, colour);
    b.Fill(colour, b.Whole(), row.distance);
    ASSERT_NE(whole.Pixels(), Texture2D(64, 64, Color(0.1f, 0.2f, 0.7f, 0.5f)).Pixels()) << "the shape shows";
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(bounded.GetPixel(x, y), whole.GetPixel(x, y)) << "pixel " << x << ", " << y;
  }
}

// Shading sets exactly the pixels of its bounds (and a pixel's margin), clipped to the canvas.
TEST(Painter, ShadingTouchesOnlyThePixelsWithinItsBounds) {
  Texture2D tex(16, 8, Color::Clear());
  Painter p(tex);
  p.Shade(PaintBounds{4.5f, 2.5f, 6.5f, 30}, [](float, float) { return Color::White(); });
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 3 && x <= 7 && y >= 1;
      EXPECT_EQ(tex.GetPixel(x, y), inside ? Color::White() : Color::Clear()) << "pixel " << x << ", " << y;
    }
}

}  // namespace

}  // namespace arttest
