/*
 * Draws the pop-ups' pictures in code, pixel by pixel, from distances to simple shapes. Each
 * picture function passes `Draw` a shader that combines such distances and turns the result into
 * alpha with `Coverage`. The sprite is kept in a function-local static, so it is drawn on the
 * first call and shared by every later caller. Coordinates are in pixels with y pointing up. Tick,
 * cross, film, glow and weapon are plain white and take their colour from the image that shows
 * them.
 */
#include "content/Popups/PopupArt.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Render/Texture2D.h"
#include "game/Manager/TipManager/Tip/WheelPrize.h"

namespace content {

using namespace engine;

namespace {

// Turns a signed distance in pixels into alpha with a soft edge one pixel wide: -0.5 or less gives
// 1, 0 gives 0.5, and 0.5 or more gives 0.
float Coverage(float d) { return Mathf::Clamp01(0.5f - d); }

std::shared_ptr<Texture2D> NewTexture(const char* name, int size) {
  auto tex = std::make_shared<Texture2D>(size, size);
  tex->Name = name;
  return tex;
}

// Distance from p to the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  // Projects p onto the line and clamps to the ends, so a point past an end is measured to that
  // end. For the segment (0, 0)-(10, 0), the point (13, 4) gives t = 1 and a distance of 5. The
  // two ends must differ, because the squared length is the divisor.
  const float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
  const float t = Mathf::Clamp01((wx * vx + wy * vy) / (vx * vx + vy * vy));
  return std::hypot(wx - t * vx, wy - t * vy);
}

// Signed distance to the triangle a-b-c (negative inside).
float TriangleDistance(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
  const float d = std::min({SegmentDistance(px, py, ax, ay, bx, by), SegmentDistance(px, py, bx, by, cx, cy),
                            SegmentDistance(px, py, cx, cy, ax, ay)});
  // The sign tells on which side of an edge p lies. Inside, all three signs agree, and accepting
  // either sign lets the corners be given in either winding order.
  auto side = [&](float x0, float y0, float x1, float y1) { return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0); };
  const float s0 = side(ax, ay, bx, by), s1 = side(bx, by, cx, cy), s2 = side(cx, cy, ax, ay);
  const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
  return inside ? -d : d;
}

// Signed distance to a box with centre (cx, cy) and half sizes hx and hy, negative inside. With
// half sizes 40 and 30 around the origin, (43, 34) gives 5 from the corner and (30, 0) gives -10.
// Subtracting a radius from the result grows the box by it and rounds its corners.
float BoxDistance(float px, float py, float cx, float cy, float hx, float hy) {
  const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
}

// Calls `shade` at the centre of each pixel, hence the added 0.5, on a square texture.
template <class Shade>
std::shared_ptr<Sprite> Draw(const char* name, int size, Shade shade) {
  auto tex = NewTexture(name, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) tex->SetPixel(x, y, shade(x + 0.5f, y + 0.5f));
  return Sprite::FromTexture(tex, name);
}

}  // namespace

Color PopupArt::SectorColor(int sector) {
  static const Color colors[game::WheelPrize::kSectors] = {
      Color::Rgb255(255, 206, 60),  Color::Rgb255(70, 150, 240), Color::Rgb255(255, 170, 40),
      Color::Rgb255(90, 200, 110),  Color::Rgb255(255, 206, 60), Color::Rgb255(180, 100, 230),
      Color::Rgb255(255, 170, 40), Color::Rgb255(240, 90, 90)};
  // Wraps any sector number into 0 to 7, negative ones too: -1 % 8 is -1, and adding 8 gives 7.
  return colors[((sector % 8) + 8) % 8];
}

std::shared_ptr<Sprite> PopupArt::Wheel() {
  static const std::shared_ptr<Sprite> sprite = Draw("Wheel", 512, [](float x, float y) {
    const float c = 256, px = x - c, py = y - c, d = std::hypot(px, py);
    const float outer = 254, rim = 232;
    if (d > outer + 1) return Color::Clear();
    Color col;
    if (d > rim) {
      col = Color::Rgb255(60, 40, 90);
      // Studs around the rim, one at each spoke and one between.
      for (int k = 0; k < 16; ++k) {
        const float a = k * 22.5f * Mathf::Deg2Rad;
        const float sx = std::sin(a) * (rim + 11), sy = std::cos(a) * (rim + 11);
        if (std::hypot(px - sx, py - sy) < 7) col = Color::Rgb255(255, 236, 150);
      }
    } else {
      // Angle clockwise from straight up: turned counter-clockwise by a, the wheel brings
      // the sector drawn at a clockwise under the pointer on top.
      float angle = std::atan2(px, py) * Mathf::Rad2Deg;
      // With x passed first, `atan2` is 0 straight up and 90 to the right. The left half comes out
      // negative, so -90 becomes 270.
      if (angle < 0) angle += 360;
      const int sector = game::WheelPrize::SectorAt(static_cast<int>(angle));
      col = SectorColor(sector);
      // Lighter toward the middle, like a lit dome.
      col = Color::Lerp(col, Color::White(), 0.25f * (1 - d / rim));
      // White spokes on the sector edges, where the whole-degree angle passes 23 + 45k.
      const float rel = std::fmod(angle + 22.0f, 45.0f);
      // The angle to the nearest sector edge times the radius is an arc length in pixels, which
      // keeps the spokes equally wide from hub to rim.
      const float edge = std::min(rel, 45.0f - rel) * Mathf::Deg2Rad * d;
      if (edge < 3.0f && d > 30) col = Color::Lerp(col, Color::White(), Coverage(edge - 2.5f));
      if (d < 34) col = Color::Rgb255(60, 40, 90);
    }
    col.a = Coverage(d - outer);
    return col;
  });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Pointer() {
  static const std::shared_ptr<Sprite> sprite = Draw("Pointer", 128, [](float x, float y) {
    // A round head with a point hanging down from it onto the wheel.
    const float head = std::hypot(x - 64, y - 84) - 36;
    const float point = TriangleDistance(x, y, 64, 4, 30, 72, 98, 72);
    // The smaller distance joins the two shapes. Where they overlap the deeper one wins, so no
    // dark edge appears along the seam.
    const float shape = std::min(head, point);
    Color col = Color::Rgb255(250, 70, 70);
    if (std::hypot(x - 64, y - 84) < 14) col = Color::Rgb255(255, 240, 200);
    // A dark edge makes the pointer stand out over any sector.
    if (shape > -5) col = Color::Rgb255(60, 20, 30);
    col.a = Coverage(shape);
    return col;
  });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Tick() {
  static const std::shared_ptr<Sprite> sprite = Draw("Tick", 96, [](float x, float y) {
    // Subtracting 9 from the distance to the two strokes makes them 18 pixels wide with round
    // ends.
    const float d = std::min(SegmentDistance(x, y, 18, 50, 40, 26), SegmentDistance(x, y, 40, 26, 80, 74)) - 9;
    return Color{1, 1, 1, Coverage(d)};
  });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Cross() {
  static const std::shared_ptr<Sprite> sprite = Draw("Cross", 96, [](float x, float y) {
    const float d = std::min(SegmentDistance(x, y, 22, 22, 74, 74), SegmentDistance(x, y, 22, 74, 74, 22)) - 8;
    return Color{1, 1, 1, Coverage(d)};
  });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Film() {
  static const std::shared_ptr<Sprite> sprite = Draw("Film", 96, [](float x, float y) {
    const float frame = BoxDistance(x, y, 48, 48, 40, 30) - 6;
    float a = Coverage(frame);
    // Perforations along the top and bottom edges, and a play triangle in the middle.
    for (int k = 0; k < 5; ++k) {
      const float hx = 16 + k * 16;
      // Taking the minimum with the inverted coverage cuts the hole out, so whatever lies behind
      // the badge shows through it.
      a = std::min(a, 1 - Coverage(BoxDistance(x, y, hx, 72, 4, 3)));
      a = std::min(a, 1 - Coverage(BoxDistance(x, y, hx, 24, 4, 3)));
    }
    a = std::min(a, 1 - Coverage(TriangleDistance(x, y, 40, 60, 40, 36, 60, 48)));
    return Color{1, 1, 1, a};
  });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::GiftBox() {
  static const std::shared_ptr<Sprite> sprite = Draw("GiftBox", 128, [](float x, float y) {
    const Color box = Color::Rgb255(230, 70, 80), lid = Color::Rgb255(250, 96, 100),
                ribbon = Color::Rgb255(255, 214, 64), dark = Color::Rgb255(120, 30, 40);
    const float body = BoxDistance(x, y, 64, 44, 42, 34);
    const float top = BoxDistance(x, y, 64, 86, 50, 10);
    // Dividing x by 1.4 stretches a circle of radius 12 into a loop 16.8 pixels wide to each side.
    const float bowL = std::hypot((x - 48) / 1.4f, y - 106) - 12;
    const float bowR = std::hypot((x - 80) / 1.4f, y - 106) - 12;
    const float shape = std::min({body, top, bowL, bowR});
    Color col = top < 0.5f ? lid : box;
    if (std::fabs(x - 64) < 8 || bowL < 0.5f || bowR < 0.5f) col = ribbon;
    // The order of these tests matters: the ribbon paints over box and lid, and the dark outline
    // paints over the ribbon.
    if (std::fabs(body) < 2.5f || std::fabs(top) < 2.5f) col = dark;
    col.a = Coverage(shape);
    return col;
  });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::ClockFace() {
  static const std::shared_ptr<Sprite> sprite = Draw("ClockFace", 128, [](float x, float y) {
    const float c = 64, d = std::hypot(x - c, y - c);
    Color col = d > 52 ? Color::Rgb255(60, 110, 200) : Color::Rgb255(250, 250, 255);
    for (int k = 0; k < 12; ++k) {
      // Twelve hour marks, 30 degrees apart, each a short stroke from radius 40 to 47, inside the
      // blue ring that starts at 52.
      const float a = k * 30 * Mathf::Deg2Rad;
      if (SegmentDistance(x, y, c + std::sin(a) * 40, c + std::cos(a) * 40, c + std::sin(a) * 47,
                          c + std::cos(a) * 47) < 2.5f)
        col = Color::Rgb255(40, 40, 60);
    }
    // Hands at ten to two.
    if (SegmentDistance(x, y, c, c, c - 22, c + 14) < 4 || SegmentDistance(x, y, c, c, c + 26, c + 22) < 3)
      col = Color::Rgb255(40, 40, 60);
    if (d < 5) col = Color::Rgb255(240, 60, 60);
    col.a = Coverage(d - 62);
    return col;
  });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Glow() {
  static const std::shared_ptr<Sprite> sprite = Draw("Glow", 128, [](float x, float y) {
    // The light reaches zero at radius 63, just inside the texture's edge, so no square border
    // shows. Squaring makes it fall quickly: halfway out, alpha is 0.25.
    const float t = Mathf::Clamp01(std::hypot(x - 64, y - 64) / 63);
    return Color{1, 1, 1, (1 - t) * (1 - t)};
  });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::WeaponGlyph() {
  static const std::shared_ptr<Sprite> sprite = Draw("WeaponGlyph", 128, [](float x, float y) {
    // A blaster seen from the side: barrel, body, grip and a sight.
    const float barrel = BoxDistance(x, y, 74, 78, 40, 9) - 3;
    const float body = BoxDistance(x, y, 50, 70, 30, 18) - 6;
    // Shifting x by height slants the grip: it is unmoved at y = 50 and 9 pixels further left at y
    // = 20.
    const float grip = BoxDistance(x - (y - 50) * 0.3f, y, 40, 36, 11, 22) - 4;
    const float sight = BoxDistance(x, y, 40, 94, 8, 6);
    return Color{1, 1, 1, Coverage(std::min({barrel, body, grip, sight}))};
  });
  return sprite;
}

}  // namespace content
