/*
 * Smooths edges with two full-screen triangles: the first marks edge pixels in the stencil, the
 * second blends only where that mark stands. Init builds both programs on one shared piece of
 * shader source and has to succeed before Draw. Draw leaves depth testing, blending, culling and
 * scissoring off, so later passes set what they need.
 */
#include "app/Desktop/EdgeSmoothPass.h"

#include "app/Desktop/ShaderSources.h"

#include <string>

namespace desktop {

EdgeSmoothPass::~EdgeSmoothPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool EdgeSmoothPass::Init() {
  const std::string mark = std::string(shaders::kSmoothCommon) + shaders::kSmoothMarkMain;
  const std::string blend = std::string(shaders::kSmoothCommon) + shaders::kSmoothBlendMain;
  if (!mark_.Build("edge finding", shaders::kSmoothVertex, mark.c_str())) return false;
  if (!blend_.Build("edge smoothing", shaders::kSmoothVertex, blend.c_str())) return false;
  // No vertex attributes are fed, but a core profile still needs a vertex array bound to draw.
  glGenVertexArrays(1, &vao_);
  return true;
}

void EdgeSmoothPass::Draw(GLuint sceneTexture, int width, int height) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTexture);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(vao_);

  // The edge pixels, marked 1 in the stencil; nothing else is written.
  glStencilMask(0xFF);
  glClearStencil(0);
  // Clearing obeys the scissor and the stencil mask, hence their setup above.
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  // Every fragment that is not discarded writes the 1.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  mark_.Use();
  glUniform1i(mark_.Uniform("uScene"), 0);
  glDrawArrays(GL_TRIANGLES, 0, 3);

  // Blended there only.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_EQUAL, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  blend_.Use();
  glUniform1i(blend_.Uniform("uScene"), 0);
  glUniform2f(blend_.Uniform("uTexel"), 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  glDrawArrays(GL_TRIANGLES, 0, 3);

  glStencilFunc(GL_ALWAYS, 0, 0xFF);
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace desktop
