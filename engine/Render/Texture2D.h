#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math/Color.h"

namespace engine {

// RGBA8 pixels, row 0 at the bottom. The front end uploads a texture on first use and
// again whenever Version changes.
class Texture2D {
 public:
  Texture2D(int width, int height, Color fill = Color::Clear());

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::string Name;
  bool Filtered = true;  // linear filtering; false gives crisp pixels

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  void Fill(Color c);
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  std::vector<uint8_t>& MutablePixels() {
    ++version_;
    return pixels_;
  }
  uint64_t Version() const { return version_; }

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};

}  // namespace engine
