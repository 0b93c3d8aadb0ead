#pragma once
#include <memory>

#include "engine/Render/Sprite.h"

namespace content {

// The bag's item pictures, registered as sprites and painted on their first use:
// "Texture/Weapon/{ArtID}" (a weapon's icon on its own coloured disc) and
// "Texture/WeaponLevel/{Level}" (a badge with the level number, coloured by tier).
class WeaponArt {
 public:
  static constexpr int kWeaponArts = 14;
  static constexpr int kLevels = 14;

  static std::shared_ptr<engine::Sprite> Icon(int artID);
  static std::shared_ptr<engine::Sprite> LevelBadge(int level);
  // A pointing hand for the tutorial guides, in its own colours.
  static std::shared_ptr<engine::Sprite> Hand();
  // A soft star burst, white: purchase and merge effects.
  static std::shared_ptr<engine::Sprite> Burst();
  // Registers every icon and badge under its resource path.
  static void RegisterAll();
};

}  // namespace content
