#include "app/Desktop/EdgeSmoothPass.h"

#include "app/Desktop/ShaderSources.h"

namespace desktop {

EdgeSmoothPass::~EdgeSmoothPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool EdgeSmoothPass::Init() {
  if (!program_.Build("edge smoothing", shaders::kSmoothVertex, shaders::kSmoothFragment)) return false;
  glGenVertexArrays(1, &vao_);
  return true;
}

void EdgeSmoothPass::Draw(GLuint sceneTexture, int width, int height) {
  program_.Use();
  glUniform1i(program_.Uniform("uScene"), 0);
  glUniform2f(program_.Uniform("uTexel"), 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTexture);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace desktop
