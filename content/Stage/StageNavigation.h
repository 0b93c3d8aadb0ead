#pragma once
#include "engine/Core/Component.h"

namespace content {

// Builds the monsters' walkable surface from the stage's solid ground, walls and buildings
// on the stage's first frame, so every new stage brings its own.
class StageNavigation : public engine::Component {
 public:
  // Voxel size in units: coarse enough to build fast, fine enough for the gaps between
  // buildings.
  float CellSize = 0.5f;

  void Start() override;
};

}  // namespace content
