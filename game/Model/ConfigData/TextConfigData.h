#pragma once
#include <string>

namespace game {

// A localised text row (no text table ships with the game).
struct TextConfigData {
  int ID = 0;
  std::string JPN;
  std::string EN;
  std::string CHS;
  std::string CHT;
};

}  // namespace game
