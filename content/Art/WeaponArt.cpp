/*
 * Draws the weapon icons, the level badges, the pointing hand and the burst as layered vector
 * shapes. Icon and LevelBadge cache one sprite per number, and RegisterAll goes through both to
 * publish numbers 1 to 14 under resource paths, so a lookup by path and a direct call share a
 * picture. Within a picture the order of calls matters: outlines and bases come first, and what
 * follows covers them.
 */
#include "content/Art/WeaponArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "content/Art/Painter.h"
#include "engine/Math/Color.h"
#include "engine/Math/Mathf.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/Resources.h"

namespace content {

using namespace engine;

namespace {

// Scales the colour channels only; alpha stays as it was.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Each weapon's colour: distinct hues, so the kinds tell apart at a glance.
constexpr std::array<Color, WeaponArt::kWeaponArts> kWeaponColors = {
    Color::Rgb255(96, 170, 255),  Color::Rgb255(80, 210, 200),  Color::Rgb255(120, 220, 110),
    Color::Rgb255(255, 226, 90),  Color::Rgb255(255, 150, 60),  Color::Rgb255(170, 140, 255),
    Color::Rgb255(200, 160, 110), Color::Rgb255(255, 90, 120),  Color::Rgb255(255, 110, 40),
    Color::Rgb255(230, 230, 240), Color::Rgb255(110, 200, 255), Color::Rgb255(160, 180, 200),
    Color::Rgb255(110, 240, 130), Color::Rgb255(240, 110, 255)};

// Dark edge colour, painted slightly larger beneath kSteel to outline turrets and barrels.
const Color kMetal = Color::Rgb255(58, 64, 80);
const Color kSteel = Color::Rgb255(196, 204, 220);
const Color kWhite = Color::Rgb255(250, 252, 255);

// Expects art to be at least 1, since art - 1 indexes the colour table. Numbers above 14 reuse the
// colours from the start but share the shape of the switch's default case: 15 has the colour of 1
// with the twin rails.
void PaintIcon(Painter& p, int art) {
  const Color tint = kWeaponColors[static_cast<size_t>((art - 1) % WeaponArt::kWeaponArts)];
  // A coloured disc with a darker rim behind every weapon.
  p.Disc(64, 64, 62, Darker(tint, 0.45f));
  p.Disc(64, 64, 55, Darker(tint, 0.8f));
  // A faint white disc shifted up and left suggests light falling from there.
  p.Disc(58, 70, 40, Color(1, 1, 1, 0.12f));
  // A dark disc, a steel disc 6 smaller in radius and a small glint. The radius must stay above 6
  // for the steel to show; the smallest used here is 14.
  auto turret = [&](float cx, float cy, float r) {
    p.Disc(cx, cy, r, kMetal);
    p.Disc(cx, cy, r - 6, kSteel);
    p.Disc(cx - r * 0.3f, cy + r * 0.3f, r * 0.25f, kWhite);
  };
  // Takes the half length before the half width, the reverse of Box, because barrels are thought
  // of standing upright. The dark box is 3 larger on each side and forms the outline.
  auto barrel = [&](float cx, float cy, float halfLength, float halfWidth, float deg = 0) {
    p.Box(cx, cy, halfWidth + 3, halfLength + 3, 4, kMetal, deg);
    p.Box(cx, cy, halfWidth, halfLength, 3, kSteel, deg);
  };
  switch (art) {
    case 1:  // a single short barrel
      barrel(64, 84, 22, 8);
      // The turret follows the barrel so that it hides the barrel's foot: the barrel starts at y =
      // 62 and the turret reaches up to 74.
      turret(64, 52, 22);
      break;
    case 2:  // twin barrels
      barrel(52, 84, 22, 7);
      barrel(76, 84, 22, 7);
      turret(64, 50, 22);
      break;
    case 3:  // three barrels
      barrel(42, 82, 20, 6);
      barrel(64, 86, 24, 6);
      barrel(86, 82, 20, 6);
      turret(64, 48, 22);
      break;
    case 4:  // a long lance with a spike
      barrel(64, 76, 34, 6);
      p.Polygon<3>({Vector2{52, 108}, Vector2{76, 108}, Vector2{64, 124}}, kWhite);
      turret(64, 40, 20);
      break;
    case 5:  // a wide cannon with a blast star
      barrel(64, 86, 18, 18);
      // The yellow disc is centred above the muzzle, which ends at y = 104, and covers its end.
      p.Disc(64, 108, 12, Color::Rgb255(255, 236, 120));
      turret(64, 48, 24);
      break;
    case 6:  // a stubby barrel and a glowing shell
      barrel(64, 78, 14, 12);
      turret(64, 44, 20);
      p.Disc(64, 104, 14, Color::Rgb255(210, 190, 255));
      p.RingShape(64, 104, 19, 4, kWhite);
      break;
    case 7:  // a mortar tube tilted up
      p.Box(64, 34, 34, 12, 6, kMetal);
      barrel(70, 72, 28, 14, -25);
      break;
    case 8:  // a thin beam from a crystal
      p.Box(64, 92, 4, 32, 2, Color::Rgb255(255, 140, 170));
      p.Box(64, 92, 1.5f, 32, 1, kWhite);
      p.Polygon<4>({Vector2{64, 36}, Vector2{80, 56}, Vector2{64, 76}, Vector2{48, 56}}, kWhite);
      // Covers the lower part of the white diamond and leaves its upper point showing beneath the
      // beam.
      turret(64, 44, 14);
      break;
    case 9:  // a lobbing tube with a flame
      p.Box(64, 32, 32, 10, 5, kMetal);
      barrel(58, 66, 24, 12, 20);
      p.Disc(88, 100, 12, Color::Rgb255(255, 200, 60));
      p.Polygon<3>({Vector2{78, 104}, Vector2{98, 104}, Vector2{90, 124}}, Color::Rgb255(255, 120, 40));
      break;
    case 10: {  // a seeking missile with fins
      p.Polygon<3>({Vector2{40, 30}, Vector2{64, 48}, Vector2{44, 56}}, Color::Rgb255(255, 90, 80));
      p.Polygon<3>({Vector2{88, 30}, Vector2{84, 56}, Vector2{64, 48}}, Color::Rgb255(255, 90, 80));
      // The body comes after the fins and hides their inner corners, which meet at (64, 48) on its
      // centre line.
      p.Box(64, 66, 12, 34, 10, kSteel);
      p.Polygon<3>({Vector2{52, 96}, Vector2{76, 96}, Vector2{64, 118}}, Color::Rgb255(255, 90, 80));
      break;
    }
    case 11:  // rings of a pulse
      // The two rings share the turret's centre; the inner one is slightly transparent, so it
      // looks fainter.
      p.RingShape(64, 64, 44, 6, kWhite);
      p.RingShape(64, 64, 30, 6, Color(1, 1, 1, 0.8f));
      turret(64, 64, 16);
      break;
    case 12:  // a boxy sentry with two small barrels
      barrel(54, 92, 16, 5);
      barrel(74, 92, 16, 5);
      p.Box(64, 56, 30, 22, 8, kMetal);
      p.Box(64, 56, 24, 16, 6, kSteel);
      p.Disc(64, 56, 7, Color::Rgb255(255, 80, 60));
      break;
    case 13:  // a battery with a bolt
      p.Box(64, 60, 26, 38, 8, kMetal);
      p.Box(64, 60, 20, 32, 6, Color::Rgb255(90, 230, 120));
      // The cap spans y = 98 to 110 and so sits exactly on the case, whose top is at 98.
      p.Box(64, 104, 10, 6, 2, kMetal);
      p.Polygon<4>({Vector2{70, 88}, Vector2{50, 58}, Vector2{62, 58}, Vector2{70, 88}}, kWhite);
      p.Polygon<4>({Vector2{66, 62}, Vector2{78, 62}, Vector2{58, 32}, Vector2{66, 62}}, kWhite);
      p.Box(64, 60, 10, 3, 1, kWhite);
      break;
    default:  // twin rails
      p.Box(50, 78, 6, 40, 3, kSteel);
      p.Box(78, 78, 6, 40, 3, kSteel);
      p.Box(64, 96, 14, 4, 2, Color::Rgb255(250, 150, 255));
      p.Box(64, 70, 14, 4, 2, Color::Rgb255(250, 150, 255));
      turret(64, 36, 16);
      break;
  }
}

// Digits 0 to 9 as 3 × 5 blocks, top row first.
constexpr std::array<const char*, 10> kDigits = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};

// Tests run from the highest tier down and the first match wins, so their order matters. Levels 1
// to 3 are grey, 4 to 6 green, 7 to 9 blue, 10 to 12 purple and 13 upward orange.
Color TierColor(int level) {
  if (level >= 13) return Color::Rgb255(255, 170, 30);
  if (level >= 10) return Color::Rgb255(190, 80, 230);
  if (level >= 7) return Color::Rgb255(50, 130, 240);
  if (level >= 4) return Color::Rgb255(60, 180, 80);
  return Color::Rgb255(110, 120, 140);
}

// Expects a level of 0 or more: each character of the number is used as an index into kDigits,
// which has no entry for a minus sign.
void PaintBadge(Painter& p, int level) {
  const Color tier = TierColor(level);
  p.Disc(32, 32, 31, Color::Rgb255(20, 24, 34));
  p.Disc(32, 32, 27, tier);
  p.Disc(28, 37, 14, Color(1, 1, 1, 0.15f));
  const std::string text = std::to_string(level);
  // Two digits use smaller blocks so that the number stays inside the disc.
  const float cell = text.size() > 1 ? 5.0f : 6.0f;
  const float gap = cell;
  // Three blocks per digit and one block of gap between digits. Level 12 gives 2 * 3 * 5 + 5 = 35,
  // so left is 14.5, and the number is centred on 32.
  const float width = static_cast<float>(text.size()) * 3 * cell + static_cast<float>(text.size() - 1) * gap;
  float left = 32 - width / 2;
  const float top = 32 + 2.5f * cell;
  for (char ch : text) {
    const char* rows = kDigits[static_cast<size_t>(ch - '0')];
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c)
        if (rows[r * 3 + c] == '1') {
          // Rows count downward while y grows upward, hence the subtraction. For level 12 top is
          // 44.5 and the first row's centre lies at 42.
          const float cx = left + (c + 0.5f) * cell, cy = top - (r + 0.5f) * cell;
          // The extra 0.6 on each side makes neighbouring blocks overlap, so a digit reads as one
          // solid shape.
          p.Box(cx, cy, cell / 2 + 0.6f, cell / 2 + 0.6f, 0.5f, kWhite);
        }
    left += 3 * cell + gap;
  }
}

}  // namespace

std::shared_ptr<Sprite> WeaponArt::Icon(int artID) {
  static std::map<int, std::shared_ptr<Sprite>> cache;
  // A new number inserts a null entry, which the next line fills through the reference; later
  // calls find it set and skip the painting.
  auto& sprite = cache[artID];
  if (!sprite) sprite = Painter::Sprite("WeaponIcon", 128, 128, [artID](Painter& p) { PaintIcon(p, artID); });
  return sprite;
}

std::shared_ptr<Sprite> WeaponArt::LevelBadge(int level) {
  static std::map<int, std::shared_ptr<Sprite>> cache;
  auto& sprite = cache[level];
  if (!sprite) sprite = Painter::Sprite("LevelBadge", 64, 64, [level](Painter& p) { PaintBadge(p, level); });
  return sprite;
}

std::shared_ptr<Sprite> WeaponArt::Hand() {
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite("Hand", 128, 128, [](Painter& p) {
    const Color skin = Color::Rgb255(255, 224, 190), edge = Color::Rgb255(60, 50, 60);
    // A fist with the index finger pointing up; the fingertip is the top centre.
    auto shape = [&](Color c, float grow) {
      // The grown amount is added to the half sizes and the corner radius alike, so the outline
      // follows the rounded shape evenly. The fingertip ends at y = 122, or 127 with the outline,
      // just inside the 128 sprite.
      p.Box(64, 92, 11 + grow, 30 + grow, 10 + grow, c);
      p.Box(70, 46, 32 + grow, 28 + grow, 16 + grow, c);
      p.Box(36, 58, 10 + grow, 16 + grow, 9 + grow, c, -30);
    };
    // The whole hand is painted in the edge colour before any skin. Doing it part by part would
    // leave outlines where finger, fist and thumb overlap.
    shape(edge, 5);
    shape(skin, 0);
    p.Box(84, 62, 2, 12, 1, Color::Rgb255(220, 180, 150));
    p.Box(98, 60, 2, 12, 1, Color::Rgb255(220, 180, 150));
  });
  return sprite;
}

std::shared_ptr<Sprite> WeaponArt::Burst() {
  static const std::shared_ptr<Sprite> sprite = Painter::Sprite("Burst", 128, 128, [](Painter& p) {
    // Each bar passes through the centre and sticks out on both sides, so eight bars at steps of
    // 22.5 degrees, half a turn in all, give sixteen rays.
    for (int i = 0; i < 8; ++i) p.Box(64, 64, 5, 60, 5, Color(1, 1, 1, 0.8f), i * 22.5f);
    p.Disc(64, 64, 30, Color(1, 1, 1, 0.9f));
  });
  return sprite;
}

void WeaponArt::RegisterAll() {
  // Paths count from 1, as the art numbers do. Calling Icon for each one also fills its cache, and
  // the path gets the same sprite that later direct calls return.
  for (int art = 1; art <= kWeaponArts; ++art)
    Resources::Register<Sprite>("Texture/Weapon/" + std::to_string(art), Icon(art));
  for (int level = 1; level <= kLevels; ++level)
    Resources::Register<Sprite>("Texture/WeaponLevel/" + std::to_string(level), LevelBadge(level));
}

}  // namespace content
