#pragma once
#include <memory>

#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"

namespace content {

// The game's sprites and surface textures, painted on their first use and shared.
// White shapes take their colour from the image that shows them.
class SpriteArt {
 public:
  // A filled disc with an anti-aliased edge: joystick knob, dots, glows.
  static std::shared_ptr<engine::Sprite> Disc();
  // A ring a sixth of its radius thick, over a faint fill: the joystick's reach.
  static std::shared_ptr<engine::Sprite> Ring();
  // A rounded rectangle drawn at half the size it is shown at, so its corners stay round.
  static std::shared_ptr<engine::Sprite> Panel(int width, int height, int cornerRadius);
  // A gold coin in its own colours: the gold counters.
  static std::shared_ptr<engine::Sprite> Coin();
  // A white padlock: the locked bag holes.
  static std::shared_ptr<engine::Sprite> Padlock();

  // The arena floor: `tiles` × `tiles` stone tiles, every other one darker, with grout lines.
  static std::shared_ptr<engine::Texture2D> FloorTiles(int tiles);
  // A building's wall: light plaster with two columns of three dark windows.
  static std::shared_ptr<engine::Texture2D> Facade();
  // Stone blocks of a wall, two courses high, as a light mask for the stone's colour.
  static std::shared_ptr<engine::Texture2D> StoneBlocks();
  // An armour plate of the colour with darker seams along its edges and a rivet in each
  // corner. Parts that flash when hit carry their colour here and keep a white material
  // colour, which is what the flash returns to.
  static std::shared_ptr<engine::Texture2D> ArmourPlate(engine::Color color);
};

}  // namespace content
