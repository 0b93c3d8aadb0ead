#pragma once
#include <memory>

#include "engine/Core/Template.h"

namespace content {

// The stage of a run: ground, start points, day and night lights, music and the stage
// manager. Registered as the resource "Prefab/Scenes/Scene1"; the battle-world holder
// keeps the same template for the first run.
std::shared_ptr<engine::Template> StageTemplate();

}  // namespace content
