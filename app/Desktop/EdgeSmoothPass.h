#pragma once
#include <epoxy/gl.h>

#include "app/Desktop/ShaderProgram.h"

namespace desktop {

// Smooths the stair-stepped edges of the 3D picture in one full-screen pass, in place of
// drawing it with several samples per pixel: on the software GL driver every extra sample
// costs nearly a whole frame's shading, this costs a few texture reads a pixel.
class EdgeSmoothPass {
 public:
  EdgeSmoothPass() = default;
  ~EdgeSmoothPass();
  EdgeSmoothPass(const EdgeSmoothPass&) = delete;
  EdgeSmoothPass& operator=(const EdgeSmoothPass&) = delete;

  bool Init();
  // Draws the smoothed picture of the texture over the bound target's whole viewport;
  // leaves depth untouched.
  void Draw(GLuint sceneTexture, int width, int height);

 private:
  ShaderProgram program_;
  GLuint vao_ = 0;
};

}  // namespace desktop
