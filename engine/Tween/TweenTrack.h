#pragma once
#include <memory>

#include "engine/Core/Object.h"
#include "engine/Tween/Easing.h"

namespace engine {

// What one tween changes: it takes its start value when the tween starts (after the delay)
// and sets the value for a progress. A track whose target is gone makes its tween end
// without touching anything.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;

  // Called once, on the first advance after the delay.
  virtual void Begin() = 0;
  // x: elapsed fraction of the current loop in [0, 1] (already mirrored on the way back of a
  // ping-pong loop); the track applies the ease itself so a shake can ease each of its moves.
  virtual void Apply(float x, Ease ease) = 0;

  bool TargetAlive() const {
    if (hasTarget_ && !target_) return false;
    if (hasGuard_ && guard_.expired()) return false;
    return true;
  }
  Object* Target() const { return target_.Get(); }
  // The object whose removal ends the tween (and that Tween::Kill(target) finds).
  void SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    hasTarget_ = target != nullptr;
  }
  // A shared resource (a material) whose release ends the tween.
  void SetGuard(std::weak_ptr<const void> guard) {
    guard_ = std::move(guard);
    hasGuard_ = true;
  }

 private:
  Ref<Object> target_;
  std::weak_ptr<const void> guard_;
  bool hasTarget_ = false;
  bool hasGuard_ = false;
};

}  // namespace engine
