/*
 * Draws one frame into a hidden offscreen window and saves it. After Open succeeds,
 * CaptureNextFrame arms a render hook that fires once.
 */
#include "app/Desktop/HeadlessScreenshot.h"

#include <SDL2/SDL.h>

#include "engine/Core/Input.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace desktop {

bool HeadlessScreenshot::Open() {
  // Has to come before the window opens, since that is when SDL picks its driver.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  GlWindow::Def def;
  def.Width = engine::Screen::Width();
  def.Height = engine::Screen::Height();
  def.Visible = false;
  def.VSync = false;
  if (!window_.Open(def)) {
    engine::Log::Error("robot-arena: no OpenGL context for the screenshot: " + window_.Error());
    return false;
  }
  return renderer_.Init();
}

void HeadlessScreenshot::CaptureNextFrame(const std::string& path) {
  path_ = path;
  armed_ = true;
  written_ = false;
  // The hook stays set after the shot, with armed_ turning later frames into no-ops. It captures
  // this object, which must live as long as the hook.
  engine::Scene::SetRenderHook([this] {
    if (!armed_) return;
    armed_ = false;
    renderer_.RenderFrame(engine::Screen::Width(), engine::Screen::Height());
    written_ = renderer_.SavePng(path_);
    if (written_)
      engine::Log::Info("robot-arena: screenshot written to " + path_);
    else
      engine::Log::Error("robot-arena: could not write the screenshot " + path_);
  });
}

}  // namespace desktop
