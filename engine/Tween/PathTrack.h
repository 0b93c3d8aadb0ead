#pragma once
#include <optional>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Tween/CatmullRomPath.h"
#include "engine/Tween/TweenTrack.h"

namespace engine {

// Moves a transform's world position along a Catmull-Rom path that starts where the
// transform stands when the tween starts and runs through the waypoints, by distance.
class PathTrack final : public TweenTrack {
 public:
  PathTrack(Transform* transform, std::vector<Vector3> waypoints);

  void Begin() override;
  void Apply(float x, Ease ease) override;

 private:
  Transform* transform_;
  std::vector<Vector3> waypoints_;
  std::optional<CatmullRomPath> path_;
};

}  // namespace engine
