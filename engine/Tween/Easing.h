#pragma once

namespace engine {

// How a tween's progress is shaped over its duration. OutQuad is the default of every tween.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The easing functions, for tweens and for game code that shapes its own motion.
class Easing {
 public:
  // x is the elapsed fraction; it is clamped to [0, 1], and the ends map exactly to 0 and 1.
  // Back and elastic curves leave [0, 1] in between.
  static float Evaluate(Ease ease, float x);
};

}  // namespace engine
