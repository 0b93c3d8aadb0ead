#pragma once
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/Render/Camera.h"

namespace desktop {

// Limits drawing to the camera's rectangle of the screen (viewport and scissor).
inline void ApplyCameraViewport(const engine::Camera& camera) {
  const engine::Rect rect = camera.PixelRect();
  const GLint vx = static_cast<GLint>(rect.x), vy = static_cast<GLint>(rect.y);
  const GLsizei vw = std::max(1, static_cast<int>(rect.width)), vh = std::max(1, static_cast<int>(rect.height));
  glViewport(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
}

}  // namespace desktop
