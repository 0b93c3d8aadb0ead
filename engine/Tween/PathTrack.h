#pragma once
#include <optional>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Tween/CatmullRomPath.h"
#include "engine/Tween/TweenTrack.h"

namespace engine {

// Moves a transform's world position by distance along a Catmull-Rom path: one that starts
// where the transform stands when the tween starts and runs through the waypoints, or one
// given whole.
class PathTrack final : public TweenTrack {
 public:
  PathTrack(Transform* transform, std::vector<Vector3> waypoints);
  // Along a path given whole: its first point is the start, wherever the transform stands.
  PathTrack(Transform* transform, CatmullRomPath path);

  void Begin() override;
  void Apply(float x, Ease ease) override;

 private:
  Transform* transform_;
  std::vector<Vector3> waypoints_;
  std::optional<CatmullRomPath> path_;
};

}  // namespace engine
