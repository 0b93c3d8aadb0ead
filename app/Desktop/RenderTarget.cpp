/*
 * Owns up to three framebuffers of one size: the finished frame, an optional multisampled one, and
 * an optional scene buffer that shares the frame's depth. Resize builds them, the bind calls
 * choose where drawing goes, and Resolve or CopySceneToFrame brings the colour into the finished
 * frame. ReadPixels and BlitToScreen read only that finished frame, so with multisampling they
 * must come after Resolve. Multisampling and the scene buffer exclude each other.
 */
#include "app/Desktop/RenderTarget.h"

#include <cstring>

#include "engine/Core/Log.h"

namespace desktop {

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
  if (msColour_) glDeleteRenderbuffers(1, &msColour_);
  if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
  if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
  if (sceneColour_) glDeleteTextures(1, &sceneColour_);
  // Zeroed names make a second Release harmless and tell Resize that there is nothing to keep.
  fbo_ = colour_ = depth_ = msFbo_ = msColour_ = msDepth_ = sceneFbo_ = sceneColour_ = 0;
  width_ = height_ = 0;
}

bool RenderTarget::Resize(int width, int height, int samples, bool sceneBuffer) {
  // A framebuffer attachment of zero width or height is incomplete, so a minimised window still
  // gets one pixel.
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Clamped before the comparison below, so asking for 8 samples where the limit is 4 matches the
  // stored 4 and keeps the target.
  samples = samples > maxSamples ? maxSamples : samples;
  if (fbo_ && width == width_ && height == height_ && samples == samples_ && sceneBuffer == sceneBuffer_) return true;
  Release();
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps; with only level 0 present, the texture would be
  // incomplete when sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete && samples > 1) {
    glGenRenderbuffers(1, &msColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, msColour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &msDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &msFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  sceneBuffer = sceneBuffer && samples <= 1;  // a scene buffer goes with one sample a pixel
  if (complete && sceneBuffer) {
    glGenTextures(1, &sceneColour_);
    glBindTexture(GL_TEXTURE_2D, sceneColour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Samples taken just past the border repeat the edge pixel instead of wrapping to the opposite
    // side of the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &sceneFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColour_, 0);
    // The same depth buffer as the frame's: what is drawn into the frame later is still hidden by
    // the scene's geometry, with no depth copy.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    engine::Log::Error("robot-arena: the frame buffer is incomplete");
    // Dropping the partial set leaves fbo_ at 0, so the next Resize tries again from the start.
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  samples_ = samples;
  sceneBuffer_ = sceneBuffer;
  return true;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : fbo_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::BindScene() const {
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_ ? sceneFbo_ : msFbo_ ? msFbo_ : fbo_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::Resolve() const {
  // Without a multisampled buffer, drawing went straight into the frame and nothing is left to
  // combine.
  if (!msFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  // A blit out of a multisampled buffer must keep the size, so source and destination rectangles
  // are the same.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::CopySceneToFrame() const {
  if (!sceneFbo_) return Bind();
  // A scene buffer goes with one sample a pixel: the frame is never multisampled here.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Leaves the frame bound for both reading and drawing, so the caller can go on drawing over the
  // copy.
  Bind();
}

std::vector<uint8_t> RenderTarget::ReadPixels() const {
  std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
  if (!fbo_) return rgba;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // Rows are packed without padding, as the row arithmetic below assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows start at the bottom; images start at the top.
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
  // stays.
  for (int y = 0; y < height_ / 2; ++y) {
    uint8_t* a = rgba.data() + y * row;
    uint8_t* b = rgba.data() + (height_ - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  // The frame is opaque whatever alpha the last blend left behind.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return rgba;
}

void RenderTarget::BlitToScreen(int screenWidth, int screenHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth, screenHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Each axis is scaled on its own, so a window of another shape stretches the picture. Linear
  // filtering is allowed here because fbo_ has a single sample per pixel.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace desktop
