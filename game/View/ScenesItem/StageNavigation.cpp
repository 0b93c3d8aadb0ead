#include "game/View/ScenesItem/StageNavigation.h"

#include "engine/Core/GameObject.h"
#include "engine/Navigation/NavMesh.h"

namespace game {

void StageNavigation::Awake() {
  engine::NavMeshBuildSettings settings;
  settings.CellSize = CellSize;
  // The biggest monsters are about a unit across.
  settings.AgentRadius = 0.6f;
  settings.AgentHeight = 2.0f;
  settings.CellHeight = 0.2f;
  engine::NavMesh::Build(GetGameObject(), settings);
}

}  // namespace game
