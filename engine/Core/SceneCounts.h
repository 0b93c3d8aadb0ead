#pragma once
// Read-outs of how much the scene holds, for tools that watch a long run for growth.

namespace engine {

// Routines started and not yet ended (stopped ones still waiting for removal excluded).
int LiveRoutineCount();
// Game objects in the scene, inactive ones included, those waiting for destruction not.
int LiveObjectCount();

}  // namespace engine
