/*
 * Paints the two stage cards and three small symbols from code. Both cards go through one routine,
 * whose flag switches the palette and picks sun or moon. Shapes are given as signed distances,
 * negative inside, and later shapes cover earlier ones, so the painting order runs from the sky to
 * the frame; y grows upward. Each public function keeps its sprite in a function-local static,
 * created on the first call and handed out again on every later one.
 */
#include "content/Art/ScreenArt.h"

#include <cmath>

#include "content/Art/Painter.h"

namespace content {

using namespace engine;

namespace {

// PaintCard has positions and counts that fit this size only: 25 sky bands of 10 fill the 250
// above the horizon and 8 floor rows of 25 the 200 below it. Change them together.
constexpr int kCardW = 400, kCardH = 450;

// Sky above, arena floor below, a few buildings on the horizon and the robot in front.
void PaintCard(Painter& p, bool night) {
  const float horizon = 200;
  const Color skyTop = night ? Color::Rgb255(10, 14, 40) : Color::Rgb255(90, 170, 240);
  const Color skyLow = night ? Color::Rgb255(34, 44, 96) : Color::Rgb255(200, 230, 250);
  // The day pair equals the light and dark tile colours in SpriteArt::FloorTiles, which keeps the
  // card's floor like that texture.
  const Color floorA = night ? Color::Rgb255(40, 56, 90) : Color::Rgb255(186, 194, 128);
  const Color floorB = night ? Color::Rgb255(32, 46, 78) : Color::Rgb255(150, 166, 100);
  const float radius = 36;
  // Distance to the card's rounded outline. Taking the max with another shape's distance
  // intersects the two, which cuts sky and floor at the round corners. The frame at the end uses
  // it too: |d + 3| - 3 is negative for d between -6 and 0, a rim 6 wide just inside the edge.
  auto inCard = [&](float x, float y) {
    return Painter::BoxDistance(x, y, kCardW / 2.0f, kCardH / 2.0f, kCardW / 2.0f, kCardH / 2.0f, radius);
  };
  // Sky in bands so the gradient needs no per-pixel colour.
  for (int band = 0; band < 25; ++band) {
    // Each band is 10.5 high on a step of 10, so it overlaps the next one and no seam shows
    // between their soft edges.
    const float y0 = horizon + band * 10.0f;
    const Color c = Color::Lerp(skyLow, skyTop, band / 24.0f);
    p.Fill(c, {0, y0 - 0.5f, kCardW, y0 + 11.0f},
           [&](float x, float y) { return std::max(inCard(x, y), std::max(y0 - y, y - (y0 + 10.5f))); });
  }
  if (night) {
    for (int i = 0; i < 30; ++i) {
      // Fixed multipliers scatter the stars the same way each time, with fmod keeping x in 10 to
      // 390 and y in 230 to 430. Star 4: 4 * 97 + 31 = 419, which wraps to 39, so x is 49.
      const float sx = std::fmod(i * 97.0f + 31, 380.0f) + 10, sy = horizon + 30 + std::fmod(i * 53.0f + 17, 200.0f);
      p.Disc(sx, sy, i % 3 == 0 ? 2.2f : 1.4f, Color(1, 1, 1, 0.85f));
    }
    p.Disc(300, 370, 34, Color::Rgb255(240, 240, 210));
    // A disc in the sky's colour, shifted up and right by (16, 12), bites into the moon and leaves
    // a crescent at the lower left.
    p.Disc(316, 382, 30, skyTop);
  } else {
    p.Disc(300, 360, 52, Color(1, 0.95f, 0.6f, 0.35f));
    p.Disc(300, 360, 36, Color::Rgb255(255, 236, 120));
  }
  // Floor tiles in rows that narrow toward the horizon.
  for (int row = 0; row < 8; ++row) {
    const float y0 = horizon - (row + 1) * 25.0f, y1 = horizon - row * 25.0f;
    for (int col = -6; col < 7; ++col) {
      // Columns run from x = -160 to 620, past both sides of the card; inCard trims the overhang.
      const float x0 = 200 + col * 60.0f, x1 = x0 + 60;
      // For negative sums % gives -1 or 0, so comparing with 0 keeps the checkerboard regular left
      // of the centre.
      const Color c = (row + col) % 2 == 0 ? floorA : floorB;
      p.Fill(c, {x0 - 0.5f, y0 - 0.5f, x1 + 0.5f, y1 + 0.5f}, [&](float x, float y) {
        return std::max(inCard(x, y), std::max(std::max(y0 - y, y - y1), std::max(x0 - x, x - x1)));
      });
    }
  }
  // Buildings on the horizon.
  const Color wall = night ? Color::Rgb255(60, 70, 110) : Color::Rgb255(240, 236, 226);
  const Color window = night ? Color::Rgb255(255, 220, 120) : Color::Rgb255(70, 84, 110);
  for (int b = 0; b < 3; ++b) {
    const float cx = 70 + b * 130.0f, h = 50 + (b % 2) * 30.0f;
    // Box takes a centre and half extents, so a centre at h / 2 above the horizon stands the wall
    // on it. The heights are 50, 80 and 50.
    p.Box(cx, horizon + h / 2, 34, h / 2, 3, wall);
    p.Box(cx - 12, horizon + h * 0.6f, 6, 7, 1, window);
    p.Box(cx + 12, horizon + h * 0.6f, 6, 7, 1, window);
  }
  // The robot in front, its light pooling around it at night.
  if (night)
    p.Fill(Color(1, 0.85f, 0.45f, 0.3f), PaintBounds::Around(200, 80, 1.6f * 60.5f, 60.5f),
           [](float x, float y) { return std::hypot((x - 200) / 1.6f, y - 80) - 60; });
  // The shadow goes down before the body and over the night light, so it darkens the pool under
  // the robot.
  p.Box(200, 60, 46, 10, 5, Color(0, 0, 0, 0.3f));
  p.Box(200, 100, 38, 30, 12, Color::Rgb255(230, 140, 50));
  p.Box(200, 140, 20, 14, 6, Color::Rgb255(200, 206, 220));
  p.Box(172, 70, 8, 14, 3, Color::Rgb255(60, 64, 80));
  p.Box(228, 70, 8, 14, 3, Color::Rgb255(60, 64, 80));
  // A frame around the card.
  p.Fill(Color(1, 1, 1, 0.9f), p.Whole(), [&](float x, float y) { return std::fabs(inCard(x, y) + 3) - 3; });
}

}  // namespace

std::shared_ptr<Sprite> ScreenArt::DayCard() {
  static const std::shared_ptr<Sprite> sprite =
      Painter::Sprite("DayCard", kCardW, kCardH, [](Painter& p) { PaintCard(p, false); });
  return sprite;
}

std::shared_ptr<Sprite> ScreenArt::NightCard() {
  static const std::shared_ptr<Sprite> sprite =
      Painter::Sprite("NightCard", kCardW, kCardH, [](Painter& p) { PaintCard(p, true); });
  return sprite;
}

std::shared_ptr<Sprite> ScreenArt::Needle() {
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite("Needle", 64, 128, [](Painter& p) {
    // Head and shaft are each painted dark first and then smaller in white; the dark rim left over
    // is the outline, 2.5 wide along the shaft (5 - 2.5).
    p.Polygon<3>({Vector2{4, 124}, Vector2{32, 60}, Vector2{60, 124}}, Color::Rgb255(30, 30, 40));
    p.Polygon<3>({Vector2{12, 118}, Vector2{32, 72}, Vector2{52, 118}}, Color::White());
    p.Box(32, 34, 5, 34, 2, Color::Rgb255(30, 30, 40));
    p.Box(32, 34, 2.5f, 32, 1, Color::White());
  });
  return sprite;
}

std::shared_ptr<Sprite> ScreenArt::Arrow() {
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite("Arrow", 96, 96, [](Painter& p) {
    // Two bars tilted by opposite angles meet at their right ends, near (68, 48), and form the
    // point of the arrow.
    p.Box(44, 64, 30, 10, 8, Color::White(), -38);
    p.Box(44, 32, 30, 10, 8, Color::White(), 38);
  });
  return sprite;
}

std::shared_ptr<Sprite> ScreenArt::Film() {
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite("Film", 96, 72, [](Painter& p) {
    p.Box(48, 36, 44, 32, 8, Color::White());
    for (int i = 0; i < 5; ++i) {
      // Holes sit at x = 14, 31, 48, 65 and 82, symmetric about the middle. They are painted in
      // opaque black, not cut out, so the badge has no transparent gaps.
      p.Box(14 + i * 17.0f, 62, 4, 4, 1, Color(0, 0, 0, 1));
      p.Box(14 + i * 17.0f, 10, 4, 4, 1, Color(0, 0, 0, 1));
    }
    p.Polygon<3>({Vector2{38, 24}, Vector2{62, 36}, Vector2{38, 48}}, Color(0, 0, 0, 1));
  });
  return sprite;
}

}  // namespace content
