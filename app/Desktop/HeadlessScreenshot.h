#pragma once
#include <string>

#include "app/Desktop/GlWindow.h"
#include "app/Desktop/Renderer.h"

namespace desktop {

// A picture of a headless run: an offscreen GL context that draws one chosen frame, at the
// engine's screen size, and writes it as PNG. The run itself stays windowless and silent.
class HeadlessScreenshot {
 public:
  // False when no GL context can be had, even offscreen.
  bool Open();
  // The next frame's render step draws the scene and writes it to path.
  void CaptureNextFrame(const std::string& path);
  bool Written() const { return written_; }

 private:
  GlWindow window_;
  Renderer renderer_;
  std::string path_;
  bool armed_ = false;
  bool written_ = false;
};

}  // namespace desktop
