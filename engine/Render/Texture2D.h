#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math/Color.h"

namespace engine {

// RGBA8 pixels, row 0 at the bottom. The front end uploads a texture on first use and
// again whenever Version changes.
class Texture2D {
 public:
  using Paint = std::function<void(Texture2D&)>;

  Texture2D(int width, int height, Color fill = Color::Clear());
  // A texture painted on demand: its pixels are made (as `fill`) and `paint` run on them the
  // first time anything reads or writes them (an upload, GetPixel, SetPixel, Pixels), so a
  // picture that is never shown costs neither the painting nor the memory. Main thread only.
  Texture2D(int width, int height, Color fill, Paint paint);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::string Name;
  bool Filtered = true;  // linear filtering; false gives crisp pixels

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  void Fill(Color c);
  const std::vector<uint8_t>& Pixels() const {
    MakePixels();
    return pixels_;
  }
  std::vector<uint8_t>& MutablePixels() {
    MakePixels();
    ++version_;
    return pixels_;
  }
  uint64_t Version() const { return version_; }
  // False while a texture painted on demand has not been painted yet.
  bool HasPixels() const { return !paint_; }

 private:
  void MakePixels() const {
    if (paint_) PaintNow();
  }
  void PaintNow() const;

  int width_, height_;
  mutable std::vector<uint8_t> pixels_;
  mutable uint64_t version_ = 1;
  Color fill_;
  mutable Paint paint_;
};

}  // namespace engine
