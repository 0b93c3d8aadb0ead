#include "content/Art/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/Math/Color.h"
#include "engine/Math/Mathf.h"

namespace content {

using namespace engine;

namespace {

// Coverage of a pixel by a shape whose signed distance (negative inside, in pixels) is d.
float Coverage(float d) { return Mathf::Clamp01(0.5f - d); }

// A small, stable per-cell variation in [-1, 1], so tiles and blocks are not all alike.
float CellNoise(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFF) / 32767.5f - 1.0f;
}

Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

std::shared_ptr<Texture2D> NewTexture(const char* name, int width, int height) {
  auto tex = std::make_shared<Texture2D>(width, height);
  tex->Name = name;
  return tex;
}

// Distance from (x, y) to a rounded box centred at (cx, cy) with half extents (hx, hy).
float RoundedBoxDistance(float x, float y, float cx, float cy, float hx, float hy, float r) {
  const float qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

std::shared_ptr<Sprite> SpriteArt::Disc() {
  static const std::shared_ptr<Sprite> sprite = [] {
    const int size = 128;
    auto tex = NewTexture("Disc", size, size);
    const float c = size / 2.0f, r = size / 2.0f - 1;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        tex->SetPixel(x, y, {1, 1, 1, Coverage(std::hypot(x + 0.5f - c, y + 0.5f - c) - r)});
    return Sprite::FromTexture(tex);
  }();
  return sprite;
}

std::shared_ptr<Sprite> SpriteArt::Ring() {
  static const std::shared_ptr<Sprite> sprite = [] {
    const int size = 256;
    auto tex = NewTexture("Ring", size, size);
    const float c = size / 2.0f, outer = size / 2.0f - 1, thickness = outer / 6;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
        const float ring = Coverage(std::fabs(d - (outer - thickness / 2)) - thickness / 2);
        const float fill = 0.25f * Coverage(d - outer);
        tex->SetPixel(x, y, {1, 1, 1, std::max(ring, fill)});
      }
    return Sprite::FromTexture(tex);
  }();
  return sprite;
}

std::shared_ptr<Sprite> SpriteArt::Panel(int width, int height, int cornerRadius) {
  static std::map<std::tuple<int, int, int>, std::shared_ptr<Sprite>> cache;
  auto& sprite = cache[{width, height, cornerRadius}];
  if (sprite) return sprite;
  const int w = std::max(width / 2, 2), h = std::max(height / 2, 2);
  const float r = std::min(cornerRadius / 2.0f, std::min(w, h) / 2.0f);
  auto tex = NewTexture("Panel", w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      tex->SetPixel(
          x, y,
          {1, 1, 1,
           Coverage(RoundedBoxDistance(x + 0.5f, y + 0.5f, w / 2.0f, h / 2.0f, w / 2.0f - 0.5f, h / 2.0f - 0.5f, r))});
  sprite = Sprite::FromTexture(tex);
  return sprite;
}

std::shared_ptr<Sprite> SpriteArt::Coin() {
  static const std::shared_ptr<Sprite> sprite = [] {
    const int size = 128;
    auto tex = NewTexture("Coin", size, size);
    const Color rim = Color::Rgb255(176, 110, 10), face = Color::Rgb255(255, 200, 40),
                inner = Color::Rgb255(240, 170, 20), shine = Color::Rgb255(255, 246, 190);
    const float c = size / 2.0f, r = size / 2.0f - 1;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float px = x + 0.5f - c, py = y + 0.5f - c, d = std::hypot(px, py);
        Color col = d > r * 0.84f ? rim : (d > r * 0.62f ? face : inner);
        if (std::fabs(d - r * 0.62f) < 3.0f) col = rim;
        // A highlight on the upper left of the face catches the eye like metal.
        const float sx = px + r * 0.3f, sy = py - r * 0.3f;
        if (std::hypot(sx, sy) < r * 0.22f) col = Color::Lerp(col, shine, 0.8f);
        col.a = Coverage(d - r);
        tex->SetPixel(x, y, col);
      }
    return Sprite::FromTexture(tex);
  }();
  return sprite;
}

std::shared_ptr<Sprite> SpriteArt::Padlock() {
  static const std::shared_ptr<Sprite> sprite = [] {
    const int size = 96;
    auto tex = NewTexture("Padlock", size, size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        // The body is a rounded box on the lower half; the shackle a ring arched over it.
        const float body = RoundedBoxDistance(px, py, 48, 34, 30, 24, 6);
        const float arch = py > 52 ? std::fabs(std::hypot(px - 48, py - 56) - 18) - 6 : 1e9f;
        const float legs = py > 40 && py <= 56 ? std::min(std::fabs(px - 30), std::fabs(px - 66)) - 6 : 1e9f;
        const float keyhole = std::hypot(px - 48, py - 38) - 6;
        float a = std::max(Coverage(body), std::max(Coverage(arch), Coverage(legs)));
        if (body < 0) a = std::min(a, 1 - Coverage(keyhole));
        tex->SetPixel(x, y, {1, 1, 1, a});
      }
    return Sprite::FromTexture(tex);
  }();
  return sprite;
}

std::shared_ptr<Texture2D> SpriteArt::FloorTiles(int tiles) {
  static std::map<int, std::shared_ptr<Texture2D>> cache;
  auto& tex = cache[tiles];
  if (tex) return tex;
  const int cell = 32, size = tiles * cell;
  tex = NewTexture("FloorTiles", size, size);
  const Color light = Color::Rgb255(186, 194, 128), dark = Color::Rgb255(150, 166, 100),
              grout = Color::Rgb255(122, 134, 84);
  for (int ty = 0; ty < tiles; ++ty)
    for (int tx = 0; tx < tiles; ++tx) {
      const Color base = Shade((tx + ty) % 2 == 0 ? light : dark, 1.0f + 0.035f * CellNoise(tx, ty));
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          const bool edge = x == 0 || y == 0 || x == cell - 1 || y == cell - 1;
          // A bevel: the upper-left rim of each tile a touch lighter, the lower-right darker.
          float bevel = 1.0f;
          if (x == 1 || y == cell - 2) bevel = 1.05f;
          if (x == cell - 2 || y == 1) bevel = 0.94f;
          tex->SetPixel(tx * cell + x, ty * cell + y, edge ? grout : Shade(base, bevel));
        }
    }
  return tex;
}

std::shared_ptr<Texture2D> SpriteArt::Facade() {
  static const std::shared_ptr<Texture2D> tex = [] {
    const int size = 64;
    auto t = NewTexture("Facade", size, size);
    const Color wall = Color::Rgb255(250, 248, 240), glass = Color::Rgb255(70, 84, 110),
                frame = Color::Rgb255(200, 196, 186);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        Color c = wall;
        const int col = x / 32, row = y / 21;
        const int lx = x - col * 32, ly = y - row * 21;
        if (row < 3 && lx >= 8 && lx < 24 && ly >= 5 && ly < 17)
          c = (lx == 8 || lx == 23 || ly == 5 || ly == 16) ? frame : glass;
        // A band along the bottom of the wall, where it meets the ground.
        if (y < 3) c = frame;
        t->SetPixel(x, y, c);
      }
    return t;
  }();
  return tex;
}

std::shared_ptr<Texture2D> SpriteArt::StoneBlocks() {
  static const std::shared_ptr<Texture2D> tex = [] {
    const int w = 64, h = 32;
    auto t = NewTexture("StoneBlocks", w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int course = y / 16;
        const int sx = (x + course * 16) % w;
        const int block = sx / 32;
        const bool joint = y % 16 == 0 || sx % 32 == 0;
        const float v = joint ? 0.62f : 0.92f + 0.07f * CellNoise(block + course * 7, course);
        t->SetPixel(x, y, {v, v, v, 1});
      }
    return t;
  }();
  return tex;
}

std::shared_ptr<Texture2D> SpriteArt::ArmourPlate(Color color) {
  static std::map<std::tuple<int, int, int>, std::shared_ptr<Texture2D>> cache;
  auto& tex =
      cache[{Mathf::RoundToInt(color.r * 255), Mathf::RoundToInt(color.g * 255), Mathf::RoundToInt(color.b * 255)}];
  if (tex) return tex;
  const int size = 32;
  tex = NewTexture("ArmourPlate", size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
      float shade = edge == 0 ? 0.62f : (edge == 1 ? 0.82f : 1.0f);
      const int cx = std::min(x, size - 1 - x), cy = std::min(y, size - 1 - y);
      if (cx >= 3 && cx <= 4 && cy >= 3 && cy <= 4) shade = 0.7f;
      Color c = Shade(color, shade);
      c.a = 1;
      tex->SetPixel(x, y, c);
    }
  return tex;
}

}  // namespace content
