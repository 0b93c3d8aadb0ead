/*
 * Stores four bytes per pixel and, for a texture with a paint callback, puts off making them.
 * Reads and writes go through MakePixels first, which runs PaintNow at most once; writes then
 * raise version_.
 */
#include "engine/Render/Texture2D.h"

#include <algorithm>

namespace engine {

// Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128.
static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(static_cast<size_t>(width_) * height_ * 4) {
  Fill(fill);
}

Texture2D::Texture2D(int width, int height, Color fill, Paint paint)
    : width_(std::max(1, width)), height_(std::max(1, height)), fill_(fill), paint_(std::move(paint)) {}

void Texture2D::PaintNow() const {
  // Cleared first, so that the painting's own reads and writes find the pixels made.
  Paint paint = std::move(paint_);
  // A moved-from std::function has an unspecified value; left non-empty, it would make Fill below
  // enter PaintNow again.
  paint_ = nullptr;
  auto* self = const_cast<Texture2D*>(this);
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  self->Fill(fill_);
  paint(*self);
}

Color Texture2D::GetPixel(int x, int y) const {
  MakePixels();
  // Reads outside the texture take the nearest edge pixel, whereas SetPixel ignores such
  // coordinates.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
  MakePixels();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
  ++version_;
}

void Texture2D::Fill(Color c) {
  MakePixels();
  const uint8_t b[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(b, b + 4, &pixels_[i]);
  ++version_;
}

}  // namespace engine
