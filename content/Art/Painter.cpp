/*
 * Turns shapes given as signed distances in pixels into blended pixels. A shape method hands Fill
 * its bounds and a distance function; Fill clips the bounds with SpanOf, turns distances into
 * coverage and passes covered pixels to Blend. Coverage reaches zero only half a pixel outside the
 * outline, so the bounds must extend that far or the soft edge is cut. Shapes blend over what is
 * already there, so the order of calls decides which lies on top.
 */
#include "content/Art/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

using namespace engine;

PaintBounds PaintBounds::Union(const PaintBounds& o) const {
  return {std::min(X0, o.X0), std::min(Y0, o.Y0), std::max(X1, o.X1), std::max(Y1, o.Y1)};
}

// Rectangles that lie apart give inverted bounds: 0 to 5 with 10 to 15 gives X0 = 10 and X1 = 5,
// which SpanOf turns into 9 to 5, an empty loop.
PaintBounds PaintBounds::Intersect(const PaintBounds& o) const {
  return {std::max(X0, o.X0), std::max(Y0, o.Y0), std::min(X1, o.X1), std::min(Y1, o.Y1)};
}

std::shared_ptr<Texture2D> Painter::Texture(const char* name, int width, int height, Paint paint, Color background) {
  // The painting runs later than this call, so the canvas function owns `paint`; whatever `paint`
  // itself captures must live as long.
  auto tex = std::make_shared<Texture2D>(width, height, background, [paint = std::move(paint)](Texture2D& canvas) {
    Painter painter(canvas);
    paint(painter);
  });
  tex->Name = name;
  return tex;
}

std::shared_ptr<engine::Sprite> Painter::Sprite(const char* name, int width, int height, Paint paint,
                                                Color background) {
  return engine::Sprite::FromTexture(Texture(name, width, height, std::move(paint), background));
}

float Painter::SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
  // The point's projection as a fraction of the segment, clamped so that points beyond an end
  // measure to that end.
  const float t = Mathf::Clamp01((wx * vx + wy * vy) / (vx * vx + vy * vy));
  return std::hypot(wx - t * vx, wy - t * vy);
}

float Painter::TriangleDistance(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
  const float d = std::min({SegmentDistance(px, py, ax, ay, bx, by), SegmentDistance(px, py, bx, by, cx, cy),
                            SegmentDistance(px, py, cx, cy, ax, ay)});
  auto side = [&](float x0, float y0, float x1, float y1) { return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0); };
  const float s0 = side(ax, ay, bx, by), s1 = side(bx, by, cx, cy), s2 = side(cx, cy, ax, ay);
  // The three sides agree in sign for an inside point, positive or negative by winding.
  const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
  return inside ? -d : d;
}

float Painter::BoxDistance(float px, float py, float cx, float cy, float hx, float hy, float r) {
  // Measures to a box shrunk by r, then takes r off: with hx = hy = 10 and r = 2, a point 11 right
  // of the centre has qx = 3, so distance 1.
  const float qx = std::fabs(px - cx) - (hx - r), qy = std::fabs(py - cy) - (hy - r);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

Painter::Span Painter::SpanOf(const PaintBounds& b) const {
  // A pixel is visited when its centre lies within a pixel of the bounds: the margin keeps
  // a shape's last faint edge pixels whatever the rounding.
  return {std::max(0, static_cast<int>(std::ceil(b.X0 - 1.5f))), std::max(0, static_cast<int>(std::ceil(b.Y0 - 1.5f))),
          std::min(Width() - 1, static_cast<int>(std::floor(b.X1 + 0.5f))),
          std::min(Height() - 1, static_cast<int>(std::floor(b.Y1 + 0.5f)))};
}

void Painter::Set(int x0, int y0, int x1, int y1, Color c) {
  for (int y = std::max(0, y0); y < std::min(Height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(Width(), x1); ++x) canvas_.SetPixel(x, y, c);
}

void Painter::Disc(float cx, float cy, float r, Color c) {
  Fill(c, PaintBounds::Around(cx, cy, r + 0.5f), [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
}

void Painter::RingShape(float cx, float cy, float r, float width, Color c) {
  Fill(c, PaintBounds::Around(cx, cy, r + width / 2 + 0.5f),
       [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; });
}

void Painter::Box(float cx, float cy, float hx, float hy, float r, Color c, float deg) {
  const float a = deg * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
  // The turned box's extents along the canvas axes.
  const float ex = std::fabs(cs) * hx + std::fabs(sn) * hy, ey = std::fabs(sn) * hx + std::fabs(cs) * hy;
  Fill(c, PaintBounds::Around(cx, cy, ex + 0.5f, ey + 0.5f), [=](float x, float y) {
    // Turns the point back by deg into the box's own axes, so a positive deg turns the box
    // anticlockwise.
    const float lx = (x - cx) * cs + (y - cy) * sn, ly = -(x - cx) * sn + (y - cy) * cs;
    return BoxDistance(lx, ly, 0, 0, hx, hy, r);
  });
}

PaintBounds Painter::PolygonBounds(const Vector2* p, size_t n) {
  std::vector<Vector2> corners;
  for (size_t i = 0; i < n; ++i)
    if (corners.empty() || p[i].x != corners.back().x || p[i].y != corners.back().y) corners.push_back(p[i]);
  // The last point may repeat the first; a side of no length would divide by zero in the angle
  // below.
  while (corners.size() > 1 && corners.front().x == corners.back().x && corners.front().y == corners.back().y)
    corners.pop_back();
  // No angle can be measured here, so the bounds take in everything and SpanOf cuts them to the
  // canvas.
  if (corners.size() < 3) return {-1e9f, -1e9f, 1e9f, 1e9f};
  // The distance is the largest of the distances to the sides' lines, so half a pixel out
  // the shape reaches past a corner of inner angle t by half a pixel over sin(t / 2).
  PaintBounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  float grow = 0.5f;
  const size_t m = corners.size();
  for (size_t i = 0; i < m; ++i) {
    const Vector2 prev = corners[(i + m - 1) % m], at = corners[i], next = corners[(i + 1) % m];
    b = b.Union({at.x, at.y, at.x, at.y});
    const float ax = prev.x - at.x, ay = prev.y - at.y, bx = next.x - at.x, by = next.y - at.y;
    const float cosAngle = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
    // Half-angle formula: a right angle has cosine 0, giving 0.707 and a growth of 0.707 pixels.
    // The lower limit of 1e-3 caps the growth at 500 for needle-sharp corners.
    const float halfSin = std::sqrt(std::max(0.0f, (1 - cosAngle) / 2));
    grow = std::max(grow, 0.5f / std::max(halfSin, 1e-3f));
  }
  return {b.X0 - grow, b.Y0 - grow, b.X1 + grow, b.Y1 + grow};
}

void Painter::Blend(int x, int y, Color c, float cover) {
  const Color under = canvas_.GetPixel(x, y);
  const float a = c.a * cover;
  const float outA = a + under.a * (1 - a);
  // Nothing shows from either layer, and mix would divide by zero.
  if (outA <= 0) return;
  // Colours are stored unmultiplied by alpha, hence the division: half coverage of an opaque
  // colour over a clear pixel keeps the full colour at alpha 0.5.
  auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / outA; };
  canvas_.SetPixel(x, y, {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), outA});
}

}  // namespace content
