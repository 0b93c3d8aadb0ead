// robot-arena: the game in a desktop window, or headless on a virtual clock.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <utility>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Desktop/DesktopApp.h"
#include "app/Desktop/HeadlessScreenshot.h"
#include "app/Options/CommandLine.h"
#include "app/Script/AdsOutcome.h"
#include "app/Script/ScriptHost.h"
#include "content/MainScene.h"
#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"

namespace {

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/robot-arena";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/robot-arena";
  return ".";
}

// The shipped tables and streaming assets: an "assets" folder in the working folder when
// there is one (a packaged game), else the source tree's.
std::string AssetsFolder() {
  std::error_code ec;
  if (std::filesystem::is_directory("assets/Resources", ec)) return "assets";
  return std::string(RA_SOURCE_DIR) + "/assets";
}

// The game's start-up scene, saving into dataDir.
void BuildGame(const std::string& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  content::UseAssetsAt(AssetsFolder());
  content::BuildMainScene();
}

int RunHeadless(int64_t frames, const std::string& screenshot, float frameSeconds) {
  using namespace engine;
  HeadlessHost host(frameSeconds);
  const int64_t total = frames < 0 ? 600 : frames;
  desktop::HeadlessScreenshot shot;
  const bool wantShot = !screenshot.empty() && total > 0 && shot.Open();
  host.Run(wantShot ? total - 1 : total);
  if (wantShot && !Application::QuitRequested()) {
    shot.CaptureNextFrame(screenshot);
    host.Run(1);
  }
  Log::Info("robot-arena: ran " + std::to_string(Time::FrameCount()) + " frames");
  return screenshot.empty() || shot.Written() ? 0 : 1;
}

// A script played in the window: the frames run at the window's pace, the screenshots are
// of the frames shown.
class WindowShots : public script::ScreenshotTaker {
 public:
  explicit WindowShots(desktop::DesktopApp& app) : app_(app) {}
  bool Arm(const std::string& path, std::string&) override {
    path_ = path;
    return true;
  }
  bool Finish(std::string& why) override {
    if (app_.GetRenderer().SavePng(path_)) return true;
    why = "could not write " + path_;
    return false;
  }

 private:
  desktop::DesktopApp& app_;
  std::string path_;
};

int ScriptFailed(const std::string& line, int code) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace engine;
  app::CommandLine options;
  options.DataDir = DefaultDataDir();
  if (const auto code = app::ParseCommandLine(argc, argv, options, std::cout, std::cerr)) return *code;
  const bool headless = options.Headless;
  const int64_t frames = options.Frames;
  const std::string& dataDir = options.DataDir;
  const std::string& screenshot = options.Screenshot;
  const std::optional<uint32_t>& seed = options.Seed;
  const std::string& scriptFile = options.ScriptFile;
  const float frameTime = options.FrameTime;
  const std::string& ads = options.Ads;
  const std::string& frameTimesFile = options.FrameTimesFile;

  Application::SetPersistentDataPath(dataDir);
  if (seed) Random::InitState(*seed);
  const std::pair<const char*, script::AdsOutcome> outcomes[] = {{"reward", script::AdsOutcome::Reward},
                                                                 {"close", script::AdsOutcome::Close},
                                                                 {"fail", script::AdsOutcome::Fail},
                                                                 {"nofill", script::AdsOutcome::NoFill}};
  for (const auto& [name, outcome] : outcomes)
    if (ads == name) script::ApplyAdsOutcome(outcome);

  // A script is read and checked as a whole before the game starts.
  script::Script playScript;
  if (!scriptFile.empty())
    if (auto error = script::LoadScript(scriptFile, playScript)) return ScriptFailed(error->Format(scriptFile), 2);

  if (headless) {
    BuildGame(dataDir);
    int code = 0;
    if (!scriptFile.empty()) {
      auto shots = script::MakeHeadlessScreenshots();
      const script::RunResult result = script::RunHeadless(std::move(playScript), frameTime, shots.get(), frameTimesFile);
      code = result.Error.empty() ? result.ExitCode : ScriptFailed(result.Error, result.ExitCode);
    } else {
      code = RunHeadless(frames, screenshot, frameTime);
    }
    Scene::Reset();
    return code;
  }

  desktop::DesktopApp app;
  desktop::DesktopApp::Def def;
  def.Frames = frames;
  def.Screenshot = screenshot;
  WindowShots shots(app);
  std::unique_ptr<script::ScriptRunner> runner;
  std::ofstream frameTimes;
  std::chrono::steady_clock::time_point frameStart;
  if (!scriptFile.empty()) {
    runner = std::make_unique<script::ScriptRunner>(std::move(playScript), &shots);
    // A frame's wall time in the window: its update, drawing and swap, not the wait that
    // keeps to the frame rate.
    if (!frameTimesFile.empty()) frameTimes.open(frameTimesFile, std::ios::trunc);
    def.BeforeFrame = [&runner, &frameStart] {
      const bool more = runner->BeforeFrame();
      frameStart = std::chrono::steady_clock::now();
      return more;
    };
    def.AfterFrame = [&runner, &frameTimes, &frameStart] {
      if (frameTimes.is_open())
        frameTimes << std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - frameStart)
                          .count()
                   << '\n';
      runner->AfterFrame();
      if (Application::QuitRequested()) runner->GameQuit();
    };
  }
  // The window and the sound device come first, so sounds played on creation are heard.
  if (!app.Open(def)) return 1;
  BuildGame(dataDir);
  int code = app.Run();
  if (runner && code == 0 && runner->Finished())
    code = runner->Error().empty() ? runner->ExitCode() : ScriptFailed(runner->Error(), runner->ExitCode());
  Scene::Reset();
  return code;
}
