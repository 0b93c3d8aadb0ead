/*
 * Keeps process-wide settings in one record behind static accessors. Quit only raises a flag; a
 * frame loop has to poll QuitRequested to end.
 */
#include "engine/Core/Application.h"

namespace engine {

namespace {
struct AppState {
  std::string PersistentDataPath = ".";
  std::string StreamingAssetsPath = "assets/StreamingAssets";
  int TargetFrameRate = -1;
  bool Quit = false;
};
// Built on the first call, so even another file's static initialiser can use the settings.
AppState& App() {
  static AppState s;
  return s;
}
}  // namespace

const std::string& Application::PersistentDataPath() { return App().PersistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { App().PersistentDataPath = std::move(path); }
const std::string& Application::StreamingAssetsPath() { return App().StreamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { App().StreamingAssetsPath = std::move(path); }
int Application::TargetFrameRate() { return App().TargetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().TargetFrameRate = fps; }
void Application::Quit() { App().Quit = true; }
bool Application::QuitRequested() { return App().Quit; }
// Both paths survive a reset; only the frame rate and the quit request go back to their defaults.
void Application::Reset() {
  App().TargetFrameRate = -1;
  App().Quit = false;
}

}  // namespace engine
