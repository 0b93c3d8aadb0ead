#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/Desktop/GlWindow.h"
#include "app/Desktop/InputMapper.h"
#include "app/Desktop/MixerAudioBackend.h"
#include "app/Desktop/Renderer.h"

namespace desktop {

// The desktop front end: window, renderer, sound and input around the engine's frame loop.
// Open it before the game starts (so sounds played on creation are heard), then Run.
class DesktopApp {
 public:
  struct Def {
    int Width = 540;
    int Height = 960;
    int64_t Frames = -1;     // stop after this many frames; negative runs until quit
    std::string Screenshot;  // PNG of the last frame, when set
    bool Visible = true;
    // Called before each frame, after the player's input; false stops the run.
    std::function<bool()> BeforeFrame;
    // Called after each frame has been shown.
    std::function<void()> AfterFrame;
  };

  DesktopApp() = default;
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // False when no GL context could be created at all.
  bool Open(const Def& def);
  // Runs frames until the player quits, the game quits or the frame count is reached;
  // returns the process exit code.
  int Run();
  Renderer& GetRenderer() { return renderer_; }

 private:
  void UpdateSize();

  Def def_;
  GlWindow window_;
  Renderer renderer_;
  MixerAudioBackend audio_;
  InputMapper input_;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool opened_ = false;
};

}  // namespace desktop
