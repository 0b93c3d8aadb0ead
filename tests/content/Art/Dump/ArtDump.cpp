// art_dump DIR: writes every painted picture of the game to DIR as PNG, top row first, and
// prints a line per picture: its name, size and the hash of its RGBA bytes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../ArtCatalogue.h"
#include "app/Desktop/PngFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: art_dump DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  for (const arttest::Picture& picture : arttest::AllPictures()) {
    const auto tex = picture.Get();
    const int w = tex->Width(), h = tex->Height();
    const std::vector<uint8_t>& px = tex->Pixels();
    std::vector<uint8_t> topFirst(px.size());
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
      std::copy(px.begin() + static_cast<long>(y * row), px.begin() + static_cast<long>((y + 1) * row),
                topFirst.begin() + static_cast<long>((h - 1 - y) * row));
    const std::string file = dir + "/" + picture.Name + ".png";
    if (!desktop::PngFile::Write(file, w, h, topFirst)) {
      std::fprintf(stderr, "art_dump: cannot write %s\n", file.c_str());
      return 1;
    }
    std::printf("%s %dx%d %016llx\n", picture.Name.c_str(), w, h,
                static_cast<unsigned long long>(arttest::PixelHash(px)));
  }
  return 0;
}
