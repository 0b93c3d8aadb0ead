#pragma once

namespace game {

// The lucky wheel's eight sectors of 45 whole degrees, by the pointer's local Z angle:
// 1000 gold in the sectors centred on 0, 90, 180 and 270 degrees, and equipment 1104, 1105,
// 1106 and 1107 in those centred on 45, 135, 225 and 315.
struct WheelPrize {
  static constexpr int kSectors = 8;
  static constexpr int kGold = 1000;

  // 0 for gold, else the equipment id.
  int EquipID = 0;
  int Gold = 0;

  bool IsGold() const { return EquipID == 0; }

  // The sector (0 to 7, counting up the angle from the one centred on 0) that holds the
  // angle in whole degrees; angles outside 0 to 359 are wrapped.
  static int SectorAt(int angleDegrees);
  static WheelPrize OfSector(int sector);
  static WheelPrize At(int angleDegrees) { return OfSector(SectorAt(angleDegrees)); }
  // The whole-degree angle the pointer stands at: its local Z angle truncated toward zero,
  // after rounding away float noise finer than a thousandth of a degree, so that a pointer
  // set to 23 degrees reads 23 and not 22.
  static int WholeDegrees(float localZDegrees);
};

}  // namespace game
