#pragma once

namespace game {

// A robot level row of an older design; no table fills it.
struct PlayerLevelConfigData {
  int Level = 0;
  int NeedExp = 0;
  float DigRange = 0;
  int ArtID = 0;
};

}  // namespace game
