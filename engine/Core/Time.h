#pragma once
#include <cstdint>

namespace engine {

// Frame clock. The host feeds real (unscaled) frame time into Scene::RunFrame; everything
// here follows from it, so a headless run on a virtual clock is exactly repeatable.
class Time {
 public:
  // Scaled frame time, clamped to MaximumDeltaTime; inside FixedUpdate it is FixedDeltaTime.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return 0.02f; }
  static float MaximumDeltaTime() { return 0.3333f; }
  // Scaled seconds since start.
  static double TimeSinceStart();
  static double UnscaledTime();
  static double FixedTime();
  // Real seconds since start (the sum of the host's frame times).
  static double RealtimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int64_t FrameCount();
  static bool InFixedStep();

 private:
  friend class Scene;
  static void Reset();
};

}  // namespace engine
