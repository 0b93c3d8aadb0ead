/*
 * Plays a parsed script against the game without a window, one frame at a time. Each turn of the
 * loop asks the runner whether to go on, steps the host and hands the finished frame back to the
 * runner, whose exit code and error become the result. Screenshots share one offscreen context,
 * opened when the first is asked for.
 */
#include "app/Script/ScriptHost.h"

#include <chrono>
#include <fstream>

#include "app/Desktop/HeadlessScreenshot.h"
#include "engine/Core/Application.h"
#include "engine/Core/HeadlessHost.h"

namespace script {

namespace {

class HeadlessShots : public ScreenshotTaker {
 public:
  bool Arm(const std::string& path, std::string& why) override {
    if (!opened_) {
      // Set before the attempt, so a failed Open is not tried again: later calls give the same
      // reason through usable_.
      opened_ = true;
      usable_ = shot_.Open();
    }
    if (!usable_) {
      why = "no OpenGL context for a screenshot, not even offscreen";
      return false;
    }
    path_ = path;
    shot_.CaptureNextFrame(path);
    return true;
  }
  bool Finish(std::string& why) override {
    if (!shot_.Written()) {
      why = "could not write " + path_;
      return false;
    }
    return true;
  }

 private:
  desktop::HeadlessScreenshot shot_;
  bool opened_ = false, usable_ = false;
  std::string path_;
};

}  // namespace

std::unique_ptr<ScreenshotTaker> MakeHeadlessScreenshots() { return std::make_unique<HeadlessShots>(); }

RunResult RunHeadless(Script script, float frameSeconds, ScreenshotTaker* shots, const std::string& frameTimesPath) {
  engine::HeadlessHost host(frameSeconds);
  ScriptRunner runner(std::move(script), shots);
  std::ofstream frameTimes;
  if (!frameTimesPath.empty()) frameTimes.open(frameTimesPath, std::ios::trunc);
  while (runner.BeforeFrame()) {
    const auto start = std::chrono::steady_clock::now();
    host.Step();
    // Taken before AfterFrame, so the figure covers the host's step and none of the runner's work.
    if (frameTimes.is_open())
      frameTimes << std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count()
                 << '\n';
    runner.AfterFrame();
    // Asked last, so the frame in which the game quits still gets its AfterFrame.
    if (engine::Application::QuitRequested()) runner.GameQuit();
  }
  return {runner.ExitCode(), runner.Error()};
}

RunResult RunHeadlessFile(const std::string& path, float frameSeconds, const std::function<void()>& buildGame) {
  Script script;
  if (auto error = LoadScript(path, script)) return {2, error->Format(path)};
  buildGame();
  auto shots = MakeHeadlessScreenshots();
  return RunHeadless(std::move(script), frameSeconds, shots.get());
}

}  // namespace script
