/*
 * Moves a transform along a curve that Begin builds if only waypoints were given, so Begin must
 * run before Apply dereferences path_.
 */
#include "engine/Tween/PathTrack.h"

namespace engine {

PathTrack::PathTrack(Transform* transform, std::vector<Vector3> waypoints)
    : transform_(transform), waypoints_(std::move(waypoints)) {
  SetTarget(transform);
}

PathTrack::PathTrack(Transform* transform, CatmullRomPath path) : transform_(transform), path_(std::move(path)) {
  SetTarget(transform);
}

void PathTrack::Begin() {
  // A path given whole, or built by an earlier Begin, is kept as it is.
  if (path_) return;
  std::vector<Vector3> points;
  points.reserve(waypoints_.size() + 1);
  points.push_back(transform_->Position());
  points.insert(points.end(), waypoints_.begin(), waypoints_.end());
  path_.emplace(std::move(points));
}

void PathTrack::Apply(float x, Ease ease) { transform_->SetPosition(path_->PointAtDistance(Easing::Evaluate(ease, x))); }

}  // namespace engine
