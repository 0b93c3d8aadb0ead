#pragma once
#include <string>

namespace engine {

// Where the app keeps its files, its frame-rate wish and its quit request.
class Application {
 public:
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // Folder or "scheme://" URL of the shipped streaming assets.
  static const std::string& StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void Quit();
  static bool QuitRequested();
  static void Reset();
};

}  // namespace engine
