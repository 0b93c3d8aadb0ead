/*
 * Drives scene frames of fixed length by count, condition or time; only Run heeds a quit request.
 */
#include "engine/Core/HeadlessHost.h"

#include "engine/Core/Application.h"
#include "engine/Core/Scene.h"

namespace engine {

void HeadlessHost::Step() { Scene::RunFrame(frameSeconds_); }

int64_t HeadlessHost::Run(int64_t frames) {
  int64_t n = 0;
  for (; n < frames && !Application::QuitRequested(); ++n) Step();
  return n;
}

bool HeadlessHost::RunUntil(const std::function<bool()>& condition, int64_t maxFrames) {
  for (int64_t n = 0; n < maxFrames; ++n) {
    if (condition()) return true;
    Step();
  }
  // Judges the last frame's outcome; with maxFrames 0 it is the sole check.
  return condition();
}

void HeadlessHost::RunSeconds(double seconds) {
  // Rounds up: 1.1 s at 0.25 s per frame gives 4.4 + 0.999, cut to 5.
  const auto frames = static_cast<int64_t>(seconds / frameSeconds_ + 0.999);
  for (int64_t n = 0; n < frames; ++n) Step();
}

}  // namespace engine
