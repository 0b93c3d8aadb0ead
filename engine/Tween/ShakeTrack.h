#pragma once
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Tween/TweenTrack.h"

namespace engine {

// Settings of a position shake.
struct ShakeSettings {
  // Largest offset on each axis.
  Vector3 Strength{1, 1, 1};
  // Moves per second.
  int Vibrato = 10;
  // Degrees (0..180) by which each move may turn away from straight back.
  float Randomness = 90.0f;
  // Offsets rounded to whole units.
  bool Snapping = false;
  // The offsets shrink toward the end, to nothing.
  bool FadeOut = true;
};

// Shakes a transform's local position around where it stood when the shake started: a run
// of short moves between random offsets, each eased on its own, the last one back to the start.
class ShakeTrack final : public TweenTrack {
 public:
  ShakeTrack(Transform* transform, float durationSeconds, ShakeSettings settings);

  void Begin() override;
  void Apply(float x, Ease ease) override;

 private:
  Transform* transform_;
  float duration_;
  ShakeSettings settings_;
  Vector3 start_{};
  // Offset reached at the end of each move; the last is zero.
  std::vector<Vector3> offsets_;
};

}  // namespace engine
