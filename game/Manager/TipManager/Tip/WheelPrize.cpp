/*
 * Turns a wheel angle into a prize: SectorAt finds the sector, and OfSector gives gold for even
 * sectors and equipment for odd ones.
 */
#include "game/Manager/TipManager/Tip/WheelPrize.h"

#include <cmath>

namespace game {

// For example, 22 gives 44 / 45 = 0 and 23 gives 45 / 45 = 1, while 338 gives 360 / 45 = 8, which
// wraps to sector 0.
int WheelPrize::SectorAt(int angleDegrees) {
  int a = angleDegrees % 360;
  if (a < 0) a += 360;
  // Each sector runs from 23 degrees before its centre to 22 after it.
  return (a + 22) / 45 % kSectors;
}

WheelPrize WheelPrize::OfSector(int sector) {
  sector = ((sector % kSectors) + kSectors) % kSectors;
  if (sector % 2 == 0) return {.EquipID = 0, .Gold = kGold};
  // Integer halving maps sectors 1, 3, 5 and 7 to offsets 0, 1, 2 and 3.
  return {.EquipID = 1104 + sector / 2, .Gold = 0};
}

int WheelPrize::WholeDegrees(float localZDegrees) {
  const double snapped = std::round(static_cast<double>(localZDegrees) * 1000.0) / 1000.0;
  int a = static_cast<int>(std::trunc(snapped)) % 360;
  if (a < 0) a += 360;
  return a;
}

}  // namespace game
