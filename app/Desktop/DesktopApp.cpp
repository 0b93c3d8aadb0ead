/*
 * Ties the window, renderer, sound and input to the engine's frame loop. Open brings the parts up
 * in order, the renderer after the window because it needs a current GL context. Run then repeats
 * events, size, game step, present and swap until something asks to stop. The loop never calls the
 * scene drawing directly: it installs a render hook on the scene for that. The pixel size is
 * refreshed each frame and shared by the hook, the input scaling and the engine's screen.
 */
#include "app/Desktop/DesktopApp.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Application.h"
#include "engine/Core/Input.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"

namespace desktop {

// The engine's global hook and sound backend point into this object, so they are cleared before
// the members go. Without a finished Open neither was ever set.
DesktopApp::~DesktopApp() {
  if (opened_) {
    engine::Scene::SetRenderHook(nullptr);
    engine::AudioListener::SetBackend(nullptr);
  }
  audio_.Close();
}

bool DesktopApp::Open(const Def& def) {
  def_ = def;
  // Fingers are handled as fingers; SDL's mouse copies of them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  GlWindow::Def w;
  w.Width = def.Width;
  w.Height = def.Height;
  w.Visible = def.Visible;
  if (!window_.Open(w)) {
    engine::Log::Error("robot-arena: no OpenGL 3.3 context: " + window_.Error());
    return false;
  }
  if (!renderer_.Init()) return false;
  // A missing sound device does not fail Open: the backend is simply not registered.
  if (audio_.Open()) engine::AudioListener::SetBackend(&audio_);
  opened_ = true;
  UpdateSize();
  engine::Log::Info(std::string("robot-arena: ") + (window_.Offscreen() ? "offscreen" : "window") + " " +
                    std::to_string(pixelWidth_) + "x" + std::to_string(pixelHeight_) + " through " +
                    SDL_GetCurrentVideoDriver() + (window_.HasVSync() ? ", vsync" : "") +
                    (audio_.IsOpen() ? ", sound on" : ", silent"));
  return true;
}

void DesktopApp::UpdateSize() {
  pixelWidth_ = std::max(1, window_.DrawableWidth());
  pixelHeight_ = std::max(1, window_.DrawableHeight());
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.Handle(), &ww, &wh);
  input_.SetScale(ww, wh, pixelWidth_, pixelHeight_);
  engine::Screen::SetSize(pixelWidth_, pixelHeight_);
}

int DesktopApp::Run() {
  if (!opened_) return 1;
  window_.MakeCurrent();
  engine::Scene::SetRenderHook([this] { renderer_.RenderFrame(pixelWidth_, pixelHeight_); });
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  int64_t frames = 0;
  while (def_.Frames < 0 || frames < def_.Frames) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    if (!input_.PollEvents()) break;
    UpdateSize();
    input_.BeginFrame();
    if (def_.BeforeFrame && !def_.BeforeFrame()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
    last = now;
    // The first frame has no earlier one to measure, so it gets a fixed step.
    engine::Scene::RunFrame(frames == 0 ? 1.0f / 60.0f : dt);
    ++frames;
    renderer_.Present(pixelWidth_, pixelHeight_);
    window_.Swap();
    if (def_.AfterFrame) def_.AfterFrame();
    if (engine::Application::QuitRequested()) break;

    // Vsync paces the swap; on top of it (or without it) keep to the game's frame rate.
    // A game that names no rate gets the usual 60 frames per second.
    const int wanted = engine::Application::TargetFrameRate();
    const int target = wanted > 0 ? wanted : 60;
    {
      const double frameSeconds = 1.0 / target;
      // Counted from the start of the frame, so time spent waiting in the swap is included. At 60
      // frames per second a frame that took 10 ms leaves 6.67 ms, cut down to a 6 ms delay.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
      if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
    }
  }
  // The hook captures this object and must not outlast the run.
  engine::Scene::SetRenderHook(nullptr);
  if (!def_.Screenshot.empty()) {
    if (!renderer_.SavePng(def_.Screenshot)) {
      engine::Log::Error("robot-arena: could not write the screenshot " + def_.Screenshot);
      return 1;
    }
    engine::Log::Info("robot-arena: screenshot written to " + def_.Screenshot);
  }
  return 0;
}

}  // namespace desktop
