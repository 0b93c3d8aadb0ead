/*
 * Pairs each picture's name with a function that fetches its texture, and reduces a texture's
 * bytes to one number for comparison. Building the list fetches nothing; a caller runs Get and
 * then asks the texture for its pixels. The names serve as keys to the recorded hashes and as file
 * names for the dump, so each must be unique and stay the same.
 */
#pragma once
// Every painted picture of the game, by name, for the checks on the art and for art_dump.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Art/PopupArt.h"
#include "content/Art/ScreenArt.h"
#include "content/Art/SpriteArt.h"
#include "content/Art/WeaponArt.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"

namespace arttest {

// Get can be called repeatedly; each call goes back to the art function, so it also shows whether
// that function still hands out the same texture.
struct Picture {
  std::string Name;
  // The picture's texture as the game gets it (painted or not yet).
  std::function<std::shared_ptr<engine::Texture2D>()> Get;
};

inline std::vector<Picture> AllPictures() {
  using namespace content;
  using engine::Color;
  // Turns an art function without arguments into a Get. The inner lambda copies the function
  // pointer, so it stays valid after this function returns. Pictures that take arguments, or whose
  // function returns a texture and not a sprite, need their own lambda.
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
  // Numbering starts at 1 and includes the last. The number is captured by value, as the lambda
  // runs long after the loop variable is gone.
  for (int art = 1; art <= WeaponArt::kWeaponArts; ++art)
    all.push_back({"WeaponArt.Icon" + std::to_string(art), [art] { return WeaponArt::Icon(art)->Texture; }});
  for (int level = 1; level <= WeaponArt::kLevels; ++level)
    all.push_back(
        {"WeaponArt.LevelBadge" + std::to_string(level), [level] { return WeaponArt::LevelBadge(level)->Texture; }});
  // Panels of the screens' sizes, a corner radius larger than the panel, and the smallest.
  const int panels[][3] = {{960, 1400, 60}, {600, 160, 40}, {300, 120, 24}, {140, 140, 70}, {90, 40, 200}, {3, 3, 8}};
  // Capturing p by value copies the three numbers out of the local table. The row {90, 40, 200}
  // gives the name SpriteArt.Panel90x40r200.
  for (const auto& p : panels)
    all.push_back({"SpriteArt.Panel" + std::to_string(p[0]) + "x" + std::to_string(p[1]) + "r" + std::to_string(p[2]),
                   [p] { return SpriteArt::Panel(p[0], p[1], p[2])->Texture; }});
  return all;
}

// FNV-1a over the picture's RGBA bytes.
inline uint64_t PixelHash(const std::vector<uint8_t>& bytes) {
  uint64_t h = 1469598103934665603ull;
  // Unsigned overflow simply wraps. Only the bytes and their order count: width and height are not
  // mixed in.
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

}  // namespace arttest
