#pragma once
// The navigation system: one Recast surface, one DetourCrowd for every agent.
//
// Runs in PostUpdate (after every Update and the routines resumed with it, before
// LateUpdate). The crowd steps at a fixed rate (NavMesh::SetStepsPerSecond, 30 by default)
// rather than every frame: at 300 frames per second a per-frame crowd update would cost
// ten times as much for no better steering. Between steps each walking agent's transform
// is interpolated from the previous step's position to the latest one, so motion stays
// smooth; the interpolation lags one step (a thirtieth of a second).
//
// At each step, for every agent:
//   1. An agent not yet on the crowd is placed at the surface point under its transform.
//   2. A transform moved by something else (physics, game code) since the agent last
//      wrote it moves the crowd agent there along the surface (or re-places it when far).
//   3. Speed, size, priority, stop and destination changes are handed to the crowd; a
//      destination that moved a little slides the path's end instead of replanning.
// Then the crowd steps, and arrival (stopping distance) is checked.
#include <memory>

#include "engine/Core/Scene.h"

namespace engine {

// The scene's navigation system; created and registered on first use.
class NavigationSystem final : public EngineSystem {
 public:
  static NavigationSystem& Instance();
  // The system when it exists (null before its first use and after the systems are gone).
  static NavigationSystem* IfCreated();
  ~NavigationSystem() override;

  void PostUpdate(float dt) override;
  void ObjectDeactivated(GameObject* go) override;
  void Reset() override;

  // Engine use.
  struct Impl;
  Impl& Internal() { return *impl_; }

 private:
  NavigationSystem();
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
