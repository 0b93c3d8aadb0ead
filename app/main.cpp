// robot-arena: the game in a desktop window, or headless on a virtual clock.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Desktop/DesktopApp.h"
#include "app/Desktop/HeadlessScreenshot.h"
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

int RunHeadless(int64_t frames, const std::string& screenshot) {
  using namespace engine;
  HeadlessHost host(1.0f / 60.0f);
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

}  // namespace

int main(int argc, char** argv) {
  using namespace engine;
  CLI::App cli{"Robot Arena: steer a robot through waves of monsters."};
  bool headless = false;
  int64_t frames = -1;
  std::string dataDir = DefaultDataDir();
  std::string screenshot;
  std::optional<uint32_t> seed;
  cli.add_flag("--headless", headless, "Run without a window or sound, on a virtual clock");
  cli.add_option("--frames", frames, "Stop after N frames");
  cli.add_option("--data-dir", dataDir, "Folder of the save file (default: the user's data folder)")
      ->check([](const std::string& dir) { return dir.empty() ? std::string("the data folder must be named") : std::string(); });
  cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
  cli.add_option("--seed", seed, "Seed of the game's random numbers");
  CLI11_PARSE(cli, argc, argv);

  Application::SetPersistentDataPath(dataDir);
  if (seed) Random::InitState(*seed);

  if (headless) {
    BuildGame(dataDir);
    const int code = RunHeadless(frames, screenshot);
    Scene::Reset();
    return code;
  }

  desktop::DesktopApp app;
  desktop::DesktopApp::Def def;
  def.Frames = frames;
  def.Screenshot = screenshot;
  // The window and the sound device come first, so sounds played on creation are heard.
  if (!app.Open(def)) return 1;
  BuildGame(dataDir);
  const int code = app.Run();
  Scene::Reset();
  return code;
}
