#include "content/Art/PopupArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/Art/Painter.h"
#include "engine/Math/Mathf.h"
#include "game/Manager/TipManager/Tip/WheelPrize.h"

namespace content {

using namespace engine;

namespace {

// A colour with nothing of it showing: what a shading gives away from its shape.
Color Unseen(Color c) { return {c.r, c.g, c.b, 0}; }

// A square picture whose every pixel within `bounds` is `shade` at its centre; the rest is
// `background`, which is what the shading gives there.
template <class Shading>
std::shared_ptr<Sprite> Draw(const char* name, int size, Color background, PaintBounds bounds, Shading shade) {
  return Painter::Sprite(
      name, size, size, [=](Painter& p) { p.Shade(bounds, shade); }, background);
}

}  // namespace

Color PopupArt::SectorColor(int sector) {
  static const Color colors[game::WheelPrize::kSectors] = {Color::Rgb255(255, 206, 60), Color::Rgb255(70, 150, 240),
                                                           Color::Rgb255(255, 170, 40), Color::Rgb255(90, 200, 110),
                                                           Color::Rgb255(255, 206, 60), Color::Rgb255(180, 100, 230),
                                                           Color::Rgb255(255, 170, 40), Color::Rgb255(240, 90, 90)};
  return colors[((sector % 8) + 8) % 8];
}

std::shared_ptr<Sprite> PopupArt::Wheel() {
  static const std::shared_ptr<Sprite> sprite =
      Draw("Wheel", 512, Color::Clear(), PaintBounds::Around(256, 256, 255), [](float x, float y) {
        const float c = 256, px = x - c, py = y - c, d = std::hypot(px, py);
        constexpr float outer = 254, rim = 232;
        if (d > outer + 1) return Color::Clear();
        Color col;
        if (d > rim) {
          col = Color::Rgb255(60, 40, 90);
          // Studs around the rim, one at each spoke and one between.
          static const std::array<Vector2, 16> studs = [] {
            std::array<Vector2, 16> at;
            for (int k = 0; k < 16; ++k) {
              const float a = k * 22.5f * Mathf::Deg2Rad;
              at[static_cast<size_t>(k)] = {std::sin(a) * (rim + 11), std::cos(a) * (rim + 11)};
            }
            return at;
          }();
          for (const Vector2& stud : studs)
            if (std::hypot(px - stud.x, py - stud.y) < 7) col = Color::Rgb255(255, 236, 150);
        } else {
          // Angle clockwise from straight up: turned counter-clockwise by a, the wheel brings
          // the sector drawn at a clockwise under the pointer on top.
          float angle = std::atan2(px, py) * Mathf::Rad2Deg;
          if (angle < 0) angle += 360;
          const int sector = game::WheelPrize::SectorAt(static_cast<int>(angle));
          col = SectorColor(sector);
          // Lighter toward the middle, like a lit dome.
          col = Color::Lerp(col, Color::White(), 0.25f * (1 - d / rim));
          // White spokes on the sector edges, where the whole-degree angle passes 23 + 45k.
          const float rel = std::fmod(angle + 22.0f, 45.0f);
          const float edge = std::min(rel, 45.0f - rel) * Mathf::Deg2Rad * d;
          if (edge < 3.0f && d > 30) col = Color::Lerp(col, Color::White(), Painter::Coverage(edge - 2.5f));
          if (d < 34) col = Color::Rgb255(60, 40, 90);
        }
        col.a = Painter::Coverage(d - outer);
        return col;
      });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Pointer() {
  static const std::shared_ptr<Sprite> sprite =
      Draw("Pointer", 128, Unseen(Color::Rgb255(60, 20, 30)),
           PaintBounds::Around(64, 84, 36.5f).Union({29.5f, 3.5f, 98.5f, 72.5f}), [](float x, float y) {
             // A round head with a point hanging down from it onto the wheel.
             const float head = std::hypot(x - 64, y - 84) - 36;
             const float point = Painter::TriangleDistance(x, y, 64, 4, 30, 72, 98, 72);
             const float shape = std::min(head, point);
             Color col = Color::Rgb255(250, 70, 70);
             if (std::hypot(x - 64, y - 84) < 14) col = Color::Rgb255(255, 240, 200);
             // A dark edge makes the pointer stand out over any sector.
             if (shape > -5) col = Color::Rgb255(60, 20, 30);
             col.a = Painter::Coverage(shape);
             return col;
           });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Tick() {
  static const std::shared_ptr<Sprite> sprite =
      Draw("Tick", 96, Unseen(Color::White()), {8.5f, 16.5f, 89.5f, 83.5f}, [](float x, float y) {
        const float d =
            std::min(Painter::SegmentDistance(x, y, 18, 50, 40, 26), Painter::SegmentDistance(x, y, 40, 26, 80, 74)) -
            9;
        return Color{1, 1, 1, Painter::Coverage(d)};
      });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Cross() {
  static const std::shared_ptr<Sprite> sprite =
      Draw("Cross", 96, Unseen(Color::White()), {13.5f, 13.5f, 82.5f, 82.5f}, [](float x, float y) {
        const float d =
            std::min(Painter::SegmentDistance(x, y, 22, 22, 74, 74), Painter::SegmentDistance(x, y, 22, 74, 74, 22)) -
            8;
        return Color{1, 1, 1, Painter::Coverage(d)};
      });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Film() {
  static const std::shared_ptr<Sprite> sprite =
      Draw("Film", 96, Unseen(Color::White()), PaintBounds::Around(48, 48, 46.5f, 36.5f), [](float x, float y) {
        const float frame = Painter::BoxDistance(x, y, 48, 48, 40, 30) - 6;
        float a = Painter::Coverage(frame);
        // Perforations along the top and bottom edges, and a play triangle in the middle.
        for (int k = 0; k < 5; ++k) {
          const float hx = 16 + k * 16;
          a = std::min(a, 1 - Painter::Coverage(Painter::BoxDistance(x, y, hx, 72, 4, 3)));
          a = std::min(a, 1 - Painter::Coverage(Painter::BoxDistance(x, y, hx, 24, 4, 3)));
        }
        a = std::min(a, 1 - Painter::Coverage(Painter::TriangleDistance(x, y, 40, 60, 40, 36, 60, 48)));
        return Color{1, 1, 1, a};
      });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::GiftBox() {
  static const Color box = Color::Rgb255(230, 70, 80), lid = Color::Rgb255(250, 96, 100),
                     ribbon = Color::Rgb255(255, 214, 64), dark = Color::Rgb255(120, 30, 40);
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite(
      "GiftBox", 128, 128,
      [](Painter& p) {
        // Away from the box the ribbon's colour still runs down the middle, unseen.
        p.Set(56, 0, 72, 128, Unseen(ribbon));
        // The body, the lid and the bows, and the dark edge 2.5 pixels either side of them.
        const PaintBounds reach = PaintBounds::Around(64, 44, 45, 37)
                                      .Union(PaintBounds::Around(64, 86, 53, 13))
                                      .Union(PaintBounds::Around(48, 106, 18, 13))
                                      .Union(PaintBounds::Around(80, 106, 18, 13));
        p.Shade(reach, [](float x, float y) {
          const float body = Painter::BoxDistance(x, y, 64, 44, 42, 34);
          const float top = Painter::BoxDistance(x, y, 64, 86, 50, 10);
          const float bowL = std::hypot((x - 48) / 1.4f, y - 106) - 12;
          const float bowR = std::hypot((x - 80) / 1.4f, y - 106) - 12;
          const float shape = std::min({body, top, bowL, bowR});
          Color col = top < 0.5f ? lid : box;
          if (std::fabs(x - 64) < 8 || bowL < 0.5f || bowR < 0.5f) col = ribbon;
          if (std::fabs(body) < 2.5f || std::fabs(top) < 2.5f) col = dark;
          col.a = Painter::Coverage(shape);
          return col;
        });
      },
      Unseen(box));
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::ClockFace() {
  static const std::shared_ptr<Sprite> sprite = Draw(
      "ClockFace", 128, Unseen(Color::Rgb255(60, 110, 200)), PaintBounds::Around(64, 64, 62.5f), [](float x, float y) {
        constexpr float c = 64;
        const float d = std::hypot(x - c, y - c);
        Color col = d > 52 ? Color::Rgb255(60, 110, 200) : Color::Rgb255(250, 250, 255);
        // The hour marks, each from 40 to 47 pixels out.
        static const std::array<std::array<float, 4>, 12> marks = [] {
          std::array<std::array<float, 4>, 12> at;
          for (int k = 0; k < 12; ++k) {
            const float a = k * 30 * Mathf::Deg2Rad;
            at[static_cast<size_t>(k)] = {c + std::sin(a) * 40, c + std::cos(a) * 40, c + std::sin(a) * 47,
                                          c + std::cos(a) * 47};
          }
          return at;
        }();
        for (const auto& m : marks)
          if (Painter::SegmentDistance(x, y, m[0], m[1], m[2], m[3]) < 2.5f) col = Color::Rgb255(40, 40, 60);
        // Hands at ten to two.
        if (Painter::SegmentDistance(x, y, c, c, c - 22, c + 14) < 4 ||
            Painter::SegmentDistance(x, y, c, c, c + 26, c + 22) < 3)
          col = Color::Rgb255(40, 40, 60);
        if (d < 5) col = Color::Rgb255(240, 60, 60);
        col.a = Painter::Coverage(d - 62);
        return col;
      });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::Glow() {
  static const std::shared_ptr<Sprite> sprite =
      Draw("Glow", 128, Unseen(Color::White()), PaintBounds::Around(64, 64, 63), [](float x, float y) {
        const float t = Mathf::Clamp01(std::hypot(x - 64, y - 64) / 63);
        return Color{1, 1, 1, (1 - t) * (1 - t)};
      });
  return sprite;
}

std::shared_ptr<Sprite> PopupArt::WeaponGlyph() {
  static const std::shared_ptr<Sprite> sprite =
      Draw("WeaponGlyph", 128, Unseen(Color::White()),
           PaintBounds::Around(74, 78, 43.5f, 12.5f)
               .Union(PaintBounds::Around(50, 70, 36.5f, 24.5f))
               .Union({12, 9.5f, 60, 62.5f})  // the grip, slanted
               .Union(PaintBounds::Around(40, 94, 8.5f, 6.5f)),
           [](float x, float y) {
             // A blaster seen from the side: barrel, body, grip and a sight.
             const float barrel = Painter::BoxDistance(x, y, 74, 78, 40, 9) - 3;
             const float body = Painter::BoxDistance(x, y, 50, 70, 30, 18) - 6;
             const float grip = Painter::BoxDistance(x - (y - 50) * 0.3f, y, 40, 36, 11, 22) - 4;
             const float sight = Painter::BoxDistance(x, y, 40, 94, 8, 6);
             return Color{1, 1, 1, Painter::Coverage(std::min({barrel, body, grip, sight}))};
           });
  return sprite;
}

}  // namespace content
