#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace desktop {

// The framebuffer every frame is drawn into: colour and depth at the game's pixel size.
// Drawing into our own target (not the window's) makes the frame readable the same way on
// a desktop and offscreen, for screenshots and tests.
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the target usable at that size; keeps it when the size is unchanged. Edges are
  // smoothed with that many samples per pixel (1: none). With a scene buffer (one sample
  // only), the 3D picture is drawn into a texture of its own, sharing the frame's depth, to
  // be smoothed into the frame by a full-screen pass.
  bool Resize(int width, int height, int samples = 1, bool sceneBuffer = false);
  void Bind() const;
  // The scene buffer when there is one, else the frame itself.
  void BindScene() const;
  bool HasSceneBuffer() const { return sceneFbo_ != 0; }
  GLuint SceneTexture() const { return sceneColour_; }
  // Turns the samples into the finished frame; call once drawing is done.
  void Resolve() const;
  // Copies the scene buffer's picture into the frame and binds the frame.
  void CopySceneToFrame() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  // RGBA8 rows, top row first.
  std::vector<uint8_t> ReadPixels() const;
  // Copies the frame to the window's framebuffer, scaled to fit.
  void BlitToScreen(int screenWidth, int screenHeight) const;

 private:
  void Release();

  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
  GLuint msFbo_ = 0, msColour_ = 0, msDepth_ = 0;
  GLuint sceneFbo_ = 0, sceneColour_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
  bool sceneBuffer_ = false;
};

}  // namespace desktop
