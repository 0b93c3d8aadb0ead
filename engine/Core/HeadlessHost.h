#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Runs the frame loop without a window on a virtual clock: every frame lasts exactly
// FrameSeconds of real time. Tests and the `--headless` executable drive the game with it.
class HeadlessHost {
 public:
  explicit HeadlessHost(float frameSeconds = 1.0f / 60.0f) : frameSeconds_(frameSeconds) {}

  void SetFrameSeconds(float s) { frameSeconds_ = s; }
  float FrameSeconds() const { return frameSeconds_; }
  // Runs one frame.
  void Step();
  // Runs n frames, or fewer when the app asks to quit.
  int64_t Run(int64_t frames);
  // Runs frames until the condition holds or maxFrames have run; true when it held.
  bool RunUntil(const std::function<bool()>& condition, int64_t maxFrames);
  // Runs frames covering at least the given real seconds.
  void RunSeconds(double seconds);

 private:
  float frameSeconds_;
};

}  // namespace engine
