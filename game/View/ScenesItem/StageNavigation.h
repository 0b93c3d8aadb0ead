#pragma once
#include "engine/Core/Component.h"

namespace game {

// Builds the monsters' walkable surface from the stage's solid ground, walls and buildings
// when the stage is created, so every new stage brings its own.
class StageNavigation : public engine::Component {
 public:
  // Voxel size in units: coarse enough to build fast, fine enough for the gaps between
  // buildings.
  float CellSize = 0.5f;

  void Awake() override;
};

}  // namespace game
