// Writes every painted picture of the game to a folder as PNG, top row first, and prints a
// line per picture: its file name, size and an FNV-1a hash of its RGBA bytes.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Desktop/PngFile.h"
#include "content/Art/SpriteArt.h"
#include "content/Popups/PopupArt.h"
#include "content/Screens/ScreenArt.h"
#include "content/Screens/WeaponArt.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"

using namespace content;
using engine::Color;
using engine::Texture2D;

namespace {

struct Picture {
  std::string Name;
  // Runs the art function when called, so filling the list fetches no texture.
  std::function<std::shared_ptr<Texture2D>()> Paint;
};

// Names and order are those of AllPictures in ArtCatalogue.h, so the printed lines can be set
// beside the table in ArtPicturesTest.cpp by name.
std::vector<Picture> Pictures() {
  // The returned lambda keeps its own copy of the function pointer and takes the texture out of
  // the sprite at each call.
  auto sprite = [](std::shared_ptr<engine::Sprite> (*get)()) { return [get] { return get()->Texture; }; };
  std::vector<Picture> all = {
      {"ScreenArt.DayCard", sprite(ScreenArt::DayCard)},
      {"ScreenArt.NightCard", sprite(ScreenArt::NightCard)},
      {"ScreenArt.Needle", sprite(ScreenArt::Needle)},
      {"ScreenArt.Arrow", sprite(ScreenArt::Arrow)},
      {"ScreenArt.Film", sprite(ScreenArt::Film)},
      {"WeaponArt.Hand", sprite(WeaponArt::Hand)},
      {"WeaponArt.Burst", sprite(WeaponArt::Burst)},
      {"PopupArt.Wheel", sprite(PopupArt::Wheel)},
      {"PopupArt.Pointer", sprite(PopupArt::Pointer)},
      {"PopupArt.WeaponGlyph", sprite(PopupArt::WeaponGlyph)},
      {"PopupArt.Tick", sprite(PopupArt::Tick)},
      {"PopupArt.Cross", sprite(PopupArt::Cross)},
      {"PopupArt.Film", sprite(PopupArt::Film)},
      {"PopupArt.GiftBox", sprite(PopupArt::GiftBox)},
      {"PopupArt.ClockFace", sprite(PopupArt::ClockFace)},
      {"PopupArt.Glow", sprite(PopupArt::Glow)},
      {"SpriteArt.Disc", sprite(SpriteArt::Disc)},
      {"SpriteArt.Ring", sprite(SpriteArt::Ring)},
      {"SpriteArt.Coin", sprite(SpriteArt::Coin)},
      {"SpriteArt.Padlock", sprite(SpriteArt::Padlock)},
      {"SpriteArt.FloorTiles25", [] { return SpriteArt::FloorTiles(25); }},
      {"SpriteArt.Facade", [] { return SpriteArt::Facade(); }},
      {"SpriteArt.StoneBlocks", [] { return SpriteArt::StoneBlocks(); }},
      {"SpriteArt.ArmourPlateOrange", [] { return SpriteArt::ArmourPlate(Color::Rgb255(230, 140, 50)); }},
      {"SpriteArt.ArmourPlateGrey", [] { return SpriteArt::ArmourPlate(Color::Rgb255(60, 64, 80)); }},
  };
  for (int art = 1; art <= WeaponArt::kWeaponArts; ++art)
    all.push_back({"WeaponArt.Icon" + std::to_string(art), [art] { return WeaponArt::Icon(art)->Texture; }});
  for (int level = 1; level <= WeaponArt::kLevels; ++level)
    all.push_back({"WeaponArt.LevelBadge" + std::to_string(level), [level] { return WeaponArt::LevelBadge(level)->Texture; }});
  const int panels[][3] = {{960, 1400, 60}, {600, 160, 40}, {300, 120, 24}, {140, 140, 70}, {90, 40, 200}, {3, 3, 8}};
  // Each lambda copies its three numbers, since the table is local and gone by the time main calls
  // Paint.
  for (const auto& p : panels)
    all.push_back({"SpriteArt.Panel" + std::to_string(p[0]) + "x" + std::to_string(p[1]) + "r" + std::to_string(p[2]),
                   [p] { return SpriteArt::Panel(p[0], p[1], p[2])->Texture; }});
  return all;
}

// The same steps and constants as PixelHash in ArtCatalogue.h; the two have to change together for
// their results to stay comparable.
uint64_t Hash(const std::vector<uint8_t>& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program's name, so 2 means exactly one argument. The exit code is 2 for wrong
  // usage, 1 for a failed write and 0 when all pictures are written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: art_dump DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  for (const Picture& picture : Pictures()) {
    const std::shared_ptr<Texture2D> tex = picture.Paint();
    const int w = tex->Width(), h = tex->Height();
    // A reference into the texture, which tex keeps alive until the hash is printed.
    const std::vector<uint8_t>& px = tex->Pixels();
    // Sized in full beforehand, because std::copy writes over existing elements and does not add
    // any.
    std::vector<uint8_t> topFirst(px.size());
    // Four bytes per pixel: a picture 960 wide has rows of 3840 bytes.
    const size_t row = static_cast<size_t>(w) * 4;
    // The texture stores its bottom row first, so row y goes to row h - 1 - y. In the 3x3 panel a
    // row is 12 bytes, and bytes 0 to 11 land at 24 to 35.
    for (int y = 0; y < h; ++y)
      std::copy(px.begin() + static_cast<long>(y * row), px.begin() + static_cast<long>((y + 1) * row),
                topFirst.begin() + static_cast<long>((h - 1 - y) * row));
    const std::string file = dir + "/" + picture.Name + ".png";
    // The first failed write ends the run; files written before it stay in the folder.
    if (!desktop::PngFile::Write(file, w, h, topFirst)) {
      std::fprintf(stderr, "art_dump: cannot write %s\n", file.c_str());
      return 1;
    }
    // Hashes the texture's own bytes, not the flipped copy, as the picture test does. The format
    // pads to sixteen hex digits, so leading zeros are kept.
    std::printf("%s %dx%d %016llx\n", picture.Name.c_str(), w, h, static_cast<unsigned long long>(Hash(px)));
  }
  return 0;
}
