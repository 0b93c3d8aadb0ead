#pragma once
#include <cstdint>

namespace game {

// What a hole of the bag holds, as `GameModel.HoleDataDic` stores it (the numbers are the
// saved ones). Holes 1 to 10 are storage, 11 to 16 the robot's mounts.
enum HoleState : int32_t {
  HoleEmpty = 0,
  HoleOccupied = 1,
  HoleLocked = 2,       // shows its lock button, which offers to unlock it
  HoleEquipLocked = 3,  // shows the equip lock
};

}  // namespace game
