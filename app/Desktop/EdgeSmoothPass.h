#pragma once
#include <epoxy/gl.h>

#include "app/Desktop/ShaderProgram.h"

namespace desktop {

// Smooths the stair-stepped edges of the 3D picture with full-screen passes, in place of
// drawing it with several samples per pixel: on the software GL driver every extra sample
// costs nearly a whole frame's shading, this costs a few texture reads a pixel, and the
// blending only where edges are.
class EdgeSmoothPass {
 public:
  EdgeSmoothPass() = default;
  ~EdgeSmoothPass();
  EdgeSmoothPass(const EdgeSmoothPass&) = delete;
  EdgeSmoothPass& operator=(const EdgeSmoothPass&) = delete;

  bool Init();
  // Smooths the edges of the picture in the bound target, which must hold a copy of the
  // texture's picture and a stencil buffer, over its whole viewport. Leaves depth untouched;
  // the stencil is its own to use (nothing else draws with it).
  void Draw(GLuint sceneTexture, int width, int height);

 private:
  ShaderProgram mark_, blend_;
  GLuint vao_ = 0;
};

}  // namespace desktop
