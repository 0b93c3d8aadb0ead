#pragma once
#include <functional>

#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Tween/TweenTrack.h"

namespace engine {

// Tweens any value read and written through a getter and a setter, by straight
// interpolation from the value at the start to the end value (overshooting eases overshoot).
template <class T>
class LerpTrack final : public TweenTrack {
 public:
  LerpTrack(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Begin() override { start_ = getter_(); }
  void Apply(float x, Ease ease) override { setter_(Mix(start_, end_, Easing::Evaluate(ease, x))); }

 private:
  static float Mix(float a, float b, float t) { return a + (b - a) * t; }
  static Vector3 Mix(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
  static Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace engine
