#pragma once
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"

namespace content {

// Pictures of the pop-ups, painted on their first use and shared. White shapes take
// their colour from the image that shows them.
class PopupArt {
 public:
  // The colour of wheel sector `sector` (0 to 7).
  static engine::Color SectorColor(int sector);
  // The lucky wheel: the sector of angle a drawn a degrees clockwise from the top, so that
  // the wheel turned a degrees counter-clockwise (a positive turn about Z) stands with that
  // sector under a pointer on top; gold sectors in warm yellows, item sectors each in its
  // own colour, white spokes and a dark rim with studs.
  static std::shared_ptr<engine::Sprite> Wheel();
  // The fixed pointer over the wheel's top: a round head with a point hanging down.
  static std::shared_ptr<engine::Sprite> Pointer();
  // A weapon's outline, for an item whose own picture is missing.
  static std::shared_ptr<engine::Sprite> WeaponGlyph();
  // A thick tick: claimed days.
  static std::shared_ptr<engine::Sprite> Tick();
  // A diagonal cross: close buttons.
  static std::shared_ptr<engine::Sprite> Cross();
  // A film badge with a play triangle: buttons that show an ad.
  static std::shared_ptr<engine::Sprite> Film();
  // A gift box with a ribbon: the wheel's box and the gold-box offer.
  static std::shared_ptr<engine::Sprite> GiftBox();
  // A clock face at ten to two: the add-time offer.
  static std::shared_ptr<engine::Sprite> ClockFace();
  // A soft radial glow, brightest at the centre: today's day cell and prize highlights.
  static std::shared_ptr<engine::Sprite> Glow();
};

}  // namespace content
