#pragma once
#include <string>

struct SDL_Window;

namespace desktop {

// The SDL window and its OpenGL 3.3 core context. Without a display it falls back to SDL's
// offscreen driver, so the same renderer works on a desktop, under CI and for screenshots.
class GlWindow {
 public:
  struct Def {
    std::string Title = "Robot Arena";
    int Width = 540;
    int Height = 960;
    bool Visible = true;
    bool VSync = true;
  };

  GlWindow() = default;
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // False (with the reason logged) when no GL context can be had at all.
  bool Open(const Def& def);
  void Close();
  bool IsOpen() const { return context_ != nullptr; }
  // True when drawing goes to SDL's offscreen driver rather than a desktop window.
  bool Offscreen() const { return offscreen_; }
  bool HasVSync() const { return vsync_; }
  // Size of the GL drawable in pixels (larger than the window size on high-DPI screens).
  int DrawableWidth() const;
  int DrawableHeight() const;
  void Swap();
  // Makes this window's context the one GL calls go to (after another window was used).
  void MakeCurrent();
  SDL_Window* Handle() const { return window_; }
  // Why Open failed.
  const std::string& Error() const { return error_; }

 private:
  bool TryOpen(const Def& def);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  bool vsync_ = false;
  bool videoInit_ = false;
  std::string error_;
};

}  // namespace desktop
