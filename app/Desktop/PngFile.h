#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

// RGBA8 images as PNG files, top row first.
class PngFile {
 public:
  static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
  // False when the file is missing or not an image.
  static bool Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);
};

}  // namespace desktop
