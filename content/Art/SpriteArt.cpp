/*
 * Computes the shared sprites and surface textures pixel by pixel. Sprites turn a signed distance
 * into alpha through Painter::Coverage, which gives them soft edges, while textures set each pixel
 * from its integer position. Pictures without parameters live in function-local statics; those
 * with parameters live in static maps keyed by the arguments, whose entries are never removed
 * here. Each distinct size or colour asked for therefore stays in memory until the program ends.
 */
#include "content/Art/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "content/Art/Painter.h"
#include "engine/Math/Color.h"
#include "engine/Math/Mathf.h"

namespace content {

using namespace engine;

namespace {

// A small, stable per-cell variation in [-1, 1], so tiles and blocks are not all alike.
float CellNoise(int x, int y) {
  // Unsigned arithmetic makes the products wrap in a defined way, also for negative cells, where
  // signed overflow would be undefined.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The low 16 bits, 0 to 65535, are scaled to 0 to 2 and shifted to -1 to 1. Cell (0, 0) hashes
  // to 0 and so gives exactly -1.
  return static_cast<float>(h & 0xFFFF) / 32767.5f - 1.0f;
}

// Alpha is left alone and nothing is clamped here, so a factor above 1 must leave headroom. The
// brightest floor channel does: 194 * 1.035 * 1.05 is about 211.
Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// White with nothing of it showing: the background of the white shapes.
constexpr Color kUnseenWhite{1, 1, 1, 0};

}  // namespace

std::shared_ptr<Sprite> SpriteArt::Disc() {
  // The transparent surroundings are white as well, so texture filtering across the edge blends
  // white with white and leaves no dark fringe.
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite(
      "Disc", 128, 128,
      [](Painter& p) {
        const float c = 64, r = 63;
        // The bounds reach half a unit past the radius, because the soft edge extends beyond the
        // circle itself.
        p.Shade(PaintBounds::Around(c, c, r + 0.5f), [=](float x, float y) {
          return Color{1, 1, 1, Painter::Coverage(std::hypot(x - c, y - c) - r)};
        });
      },
      kUnseenWhite);
  return sprite;
}

std::shared_ptr<Sprite> SpriteArt::Ring() {
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite(
      "Ring", 256, 256,
      [](Painter& p) {
        const float c = 128, outer = 127, thickness = outer / 6;
        p.Shade(PaintBounds::Around(c, c, outer + 0.5f), [=](float x, float y) {
          const float d = std::hypot(x - c, y - c);
          // The distance to the band's midline, less half its thickness, is negative inside the
          // band. With outer = 127 the thickness is about 21.2, so the ring covers radii from
          // about 105.8 to 127.
          const float ring = Painter::Coverage(std::fabs(d - (outer - thickness / 2)) - thickness / 2);
          const float fill = 0.25f * Painter::Coverage(d - outer);
          // Taking the max instead of the sum keeps the faint fill from adding to the ring where
          // both cover a pixel.
          return Color{1, 1, 1, std::max(ring, fill)};
        });
      },
      kUnseenWhite);
  return sprite;
}

std::shared_ptr<Sprite> SpriteArt::Panel(int width, int height, int cornerRadius) {
  static std::map<std::tuple<int, int, int>, std::shared_ptr<Sprite>> cache;
  // Indexing inserts a null entry for a new key. The reference stays valid because map nodes do
  // not move, so the assignment below fills the cache. The key holds the requested size, not the
  // halved one.
  auto& sprite = cache[{width, height, cornerRadius}];
  if (sprite) return sprite;
  // Half the shown size, but at least 2 pixels, so a zero or negative size still gives a valid
  // sprite. A 136 × 136 panel with radius 28 becomes 68 × 68 with radius 14.
  const int w = std::max(width / 2, 2), h = std::max(height / 2, 2);
  // The cap at half the shorter side keeps opposite corners from running into each other.
  const float r = std::min(cornerRadius / 2.0f, std::min(w, h) / 2.0f);
  sprite = Painter::Sprite(
      "Panel", w, h,
      [=](Painter& p) {
        // The box is half a pixel smaller than the sprite on each side, which leaves room for its
        // soft edge.
        p.Shade(p.Whole(), [=](float x, float y) {
          return Color{
              1, 1, 1,
              Painter::Coverage(Painter::BoxDistance(x, y, w / 2.0f, h / 2.0f, w / 2.0f - 0.5f, h / 2.0f - 0.5f, r))};
        });
      },
      kUnseenWhite);
  return sprite;
}

std::shared_ptr<Sprite> SpriteArt::Coin() {
  // Being static, these can be used by the painting lambda although it captures nothing. The
  // transparent background takes the rim's colour, so the coin's edge filters to gold-brown.
  static const Color rim = Color::Rgb255(176, 110, 10), face = Color::Rgb255(255, 200, 40),
                     inner = Color::Rgb255(240, 170, 20), shine = Color::Rgb255(255, 246, 190);
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite(
      "Coin", 128, 128,
      [](Painter& p) {
        const float c = 64, r = 63;
        p.Shade(PaintBounds::Around(c, c, r + 0.5f), [=](float x, float y) {
          const float px = x - c, py = y - c, d = std::hypot(px, py);
          // With r = 63 the outer rim starts at about 52.9 and the face at about 39.1; the inner
          // disc lies within that.
          Color col = d > r * 0.84f ? rim : (d > r * 0.62f ? face : inner);
          // Overrides the zones with a dark groove about 6 wide, centred on the border between
          // face and inner disc.
          if (std::fabs(d - r * 0.62f) < 3.0f) col = rim;
          // A highlight on the upper left of the face catches the eye like metal.
          const float sx = px + r * 0.3f, sy = py - r * 0.3f;
          if (std::hypot(sx, sy) < r * 0.22f) col = Color::Lerp(col, shine, 0.8f);
          // Set last, since the colour choices and the blend above also write alpha.
          col.a = Painter::Coverage(d - r);
          return col;
        });
      },
      Color{rim.r, rim.g, rim.b, 0});
  return sprite;
}

std::shared_ptr<Sprite> SpriteArt::Padlock() {
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite(
      "Padlock", 96, 96,
      [](Painter& p) {
        // The body is a rounded box on the lower half; the shackle a ring arched over it.
        p.Shade({17.5f, 9.5f, 78.5f, 80.5f}, [](float px, float py) {
          const float body = Painter::BoxDistance(px, py, 48, 34, 30, 24, 6);
          // Half a ring around (48, 56), 12 to 24 from its centre. The huge distance elsewhere
          // means "far outside", so it adds no coverage.
          const float arch = py > 52 ? std::fabs(std::hypot(px - 48, py - 56) - 18) - 6 : 1e9f;
          // The legs stand at x = 30 and 66, the arch's mid radius of 18 either side of 48, and
          // run down into the body, so the shackle joins without a gap.
          const float legs = py > 40 && py <= 56 ? std::min(std::fabs(px - 30), std::fabs(px - 66)) - 6 : 1e9f;
          const float keyhole = std::hypot(px - 48, py - 38) - 6;
          // The max of the coverages is the union of the parts.
          float a = std::max(Painter::Coverage(body), std::max(Painter::Coverage(arch), Painter::Coverage(legs)));
          // The min with the inverse coverage cuts the keyhole through to transparency, so
          // whatever is behind shows in it.
          if (body < 0) a = std::min(a, 1 - Painter::Coverage(keyhole));
          return Color{1, 1, 1, a};
        });
      },
      kUnseenWhite);
  return sprite;
}

std::shared_ptr<Texture2D> SpriteArt::FloorTiles(int tiles) {
  static std::map<int, std::shared_ptr<Texture2D>> cache;
  auto& tex = cache[tiles];
  if (tex) return tex;
  const int cell = 32;
  tex = Painter::Texture("FloorTiles", tiles * cell, tiles * cell, [tiles](Painter& p) {
    const Color light = Color::Rgb255(186, 194, 128), dark = Color::Rgb255(150, 166, 100),
                grout = Color::Rgb255(122, 134, 84);
    for (int ty = 0; ty < tiles; ++ty)
      for (int tx = 0; tx < tiles; ++tx) {
        // One noise value per tile varies its brightness by at most 3.5 percent, the same for all
        // its pixels.
        const Color base = Shade((tx + ty) % 2 == 0 ? light : dark, 1.0f + 0.035f * CellNoise(tx, ty));
        for (int y = 0; y < cell; ++y)
          for (int x = 0; x < cell; ++x) {
            // Each tile has its own one-pixel grout edge, so the line between two neighbours is
            // two pixels wide.
            const bool edge = x == 0 || y == 0 || x == cell - 1 || y == cell - 1;
            // A bevel: the upper-left rim of each tile a touch lighter, the lower-right darker.
            float bevel = 1.0f;
            if (x == 1 || y == cell - 2) bevel = 1.05f;
            // Runs after the light test, so the two corners where both match, such as (1, 1), come
            // out dark.
            if (x == cell - 2 || y == 1) bevel = 0.94f;
            p.SetPixel(tx * cell + x, ty * cell + y, edge ? grout : Shade(base, bevel));
          }
      }
  });
  return tex;
}

std::shared_ptr<Texture2D> SpriteArt::Facade() {
  static const std::shared_ptr<Texture2D> tex = Painter::Texture("Facade", 64, 64, [](Painter& p) {
    const Color wall = Color::Rgb255(250, 248, 240), glass = Color::Rgb255(70, 84, 110),
                frame = Color::Rgb255(200, 196, 186);
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) {
        Color c = wall;
        // Three window rows of 21 take up 63 of the 64 lines; y = 63 falls into row 3, which gets
        // no window.
        const int col = x / 32, row = y / 21;
        const int lx = x - col * 32, ly = y - row * 21;
        if (row < 3 && lx >= 8 && lx < 24 && ly >= 5 && ly < 17)
          c = (lx == 8 || lx == 23 || ly == 5 || ly == 16) ? frame : glass;
        // A band along the bottom of the wall, where it meets the ground.
        if (y < 3) c = frame;
        p.SetPixel(x, y, c);
      }
  });
  return tex;
}

std::shared_ptr<Texture2D> SpriteArt::StoneBlocks() {
  static const std::shared_ptr<Texture2D> tex = Painter::Texture("StoneBlocks", 64, 32, [](Painter& p) {
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) {
        const int course = y / 16;
        // The second course is shifted by 16, half a block, and wraps at the width, so the pattern
        // still joins when repeated sideways. At x = 48 it gives sx = 0, a joint.
        const int sx = (x + course * 16) % p.Width();
        const int block = sx / 32;
        // A joint belongs to just one side of each block, which keeps it one pixel wide, also
        // across the seam of a repeated texture.
        const bool joint = y % 16 == 0 || sx % 32 == 0;
        // Block faces range from 0.85 to 0.99, always lighter than the joints. Block 0 of course 0
        // has noise -1 and gets 0.85.
        const float v = joint ? 0.62f : 0.92f + 0.07f * CellNoise(block + course * 7, course);
        p.SetPixel(x, y, {v, v, v, 1});
      }
  });
  return tex;
}

std::shared_ptr<Texture2D> SpriteArt::ArmourPlate(Color color) {
  static std::map<std::tuple<int, int, int>, std::shared_ptr<Texture2D>> cache;
  // Colours that round to the same 8-bit channels share a plate. Alpha is not in the key because
  // every pixel is written opaque.
  auto& tex =
      cache[{Mathf::RoundToInt(color.r * 255), Mathf::RoundToInt(color.g * 255), Mathf::RoundToInt(color.b * 255)}];
  if (tex) return tex;
  tex = Painter::Texture("ArmourPlate", 32, 32, [color](Painter& p) {
    const int size = p.Width();
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
        float shade = edge == 0 ? 0.62f : (edge == 1 ? 0.82f : 1.0f);
        // Folding the coordinates about the centre lets one test place all four rivets: x = 3, 4,
        // 27 and 28 all give cx of 3 or 4.
        const int cx = std::min(x, size - 1 - x), cy = std::min(y, size - 1 - y);
        if (cx >= 3 && cx <= 4 && cy >= 3 && cy <= 4) shade = 0.7f;
        Color c = Shade(color, shade);
        c.a = 1;
        p.SetPixel(x, y, c);
      }
  });
  return tex;
}

}  // namespace content
