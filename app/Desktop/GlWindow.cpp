/*
 * Opens an SDL window with a GL context and, when that fails, tries once more on the offscreen
 * driver. TryOpen may stop halfway and leaves what it made in the members; Close releases whatever
 * is there, so it serves both the retry and the destructor.
 */
#include "app/Desktop/GlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstring>

#include "engine/Core/Log.h"

namespace desktop {

GlWindow::~GlWindow() { Close(); }

bool GlWindow::Open(const Def& def) {
  Close();
  if (TryOpen(def)) return true;
  // No display (or a display without GL): the offscreen EGL driver still gives a context.
  const char* driver = SDL_GetCurrentVideoDriver();
  // Already offscreen, so a second attempt would only repeat the failure.
  if (driver && std::strcmp(driver, "offscreen") == 0) return false;
  engine::Log::Info("robot-arena: no window (" + error_ + "), drawing offscreen");
  // SDL picks its video driver when the subsystem starts, so the failed one is shut down before
  // the hint is set.
  Close();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  return TryOpen(def);
}

bool GlWindow::TryOpen(const Def& def) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  videoInit_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;

  // These attributes take effect when the window and context are created, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!def.Visible) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(def.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.Width,
                             def.Height, flags);
  if (!window_) {
    error_ = SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  // Epoxy reports the version as ten times major plus minor, so 3.3 is 33.
  if (epoxy_gl_version() < 33) {
    error_ = "OpenGL 3.3 is not available";
    return false;
  }
  // The driver may refuse the interval; vsync_ records what was granted, not what was asked.
  vsync_ = def.VSync && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
  return true;
}

void GlWindow::Close() {
  // Context, window, subsystem: each goes before what it depends on, and the cleared members make
  // a second call do nothing.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoInit_ = false;
}

int GlWindow::DrawableWidth() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int GlWindow::DrawableHeight() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void GlWindow::MakeCurrent() {
  if (window_ && context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void GlWindow::Swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace desktop
