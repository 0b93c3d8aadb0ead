/*
 * Gathers the visible particles of a whole scene into one float array, uploads it and draws it
 * with a single instanced call. Init describes the vertex layout once in a vertex array; Draw
 * refills the instance buffer in exactly that layout each time, so kFloatsPerParticle, the
 * attribute offsets and the insert order must change together. Init has to succeed before Draw,
 * and creation, drawing and destruction need the GL context current.
 */
#include "app/Desktop/ParticlePass.h"

#include <algorithm>

#include "app/Desktop/ShaderSources.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/ParticleSystem.h"

namespace desktop {

namespace {
constexpr int kFloatsPerParticle = 8;  // centre, size, colour
}

ParticlePass::~ParticlePass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (cornerBuffer_) glDeleteBuffers(1, &cornerBuffer_);
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool ParticlePass::Init() {
  if (!program_.Build("particles", shaders::kParticleVertex, shaders::kParticleFragment)) return false;
  const float corners[12] = {-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, -0.5f};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &cornerBuffer_);
  glGenBuffers(1, &instanceBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  // Attribute 1 keeps the default divisor of 0, so it steps through the six corners for each
  // particle, while the attributes with divisor 1 advance once per particle.
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const GLsizei stride = kFloatsPerParticle * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(3);
  // Byte offsets within the 32-byte stride: centre at 0, size at 12, colour at 16.
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribDivisor(3, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
  return true;
}

void ParticlePass::Draw(const engine::Camera& camera, const SceneSnapshot& scene, FrameStats& stats) {
  struct Entry {
    const engine::ParticleSystem* System;
    float Depth;
  };
  const engine::Matrix4x4 view = camera.WorldToCameraMatrix();
  std::vector<Entry> systems;
  for (const engine::ParticleSystem* ps : scene.ParticleSystems) {
    if (!(camera.CullingMask & (1u << ps->GetGameObject()->Layer))) continue;
    // The z in camera space grows with distance, so the descending sort below puts the farthest
    // system first. Systems are ordered by their origins; particles inside one keep their own
    // order.
    systems.push_back({ps, view.MultiplyPoint3x4(ps->GetTransform()->Position()).z});
  }
  if (systems.empty()) return;
  std::stable_sort(systems.begin(), systems.end(), [](const Entry& a, const Entry& b) { return a.Depth > b.Depth; });

  data_.clear();
  for (const Entry& e : systems) {
    const engine::Matrix4x4 toWorld = e.System->SimulationToWorld();
    for (const engine::Particle& p : e.System->Particles()) {
      if (p.RemainingLifetime <= 0 || p.Size <= 0 || p.Color.a <= 0) continue;
      // Only the position is taken to world space; the size is sent as the particle stores it.
      const engine::Vector3 w = toWorld.MultiplyPoint3x4(p.Position);
      data_.insert(data_.end(), {w.x, w.y, w.z, p.Size, p.Color.r, p.Color.g, p.Color.b, p.Color.a});
    }
  }
  const GLsizei count = static_cast<GLsizei>(data_.size() / kFloatsPerParticle);
  if (count == 0) return;

  const engine::Matrix4x4 viewProjection = camera.ProjectionMatrix() * view;
  const engine::Transform* t = camera.GetTransform();
  const engine::Vector3 right = t->Right(), up = t->Up();
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection.m[0][0]);
  glUniform3f(program_.Uniform("uCameraRight"), right.x, right.y, right.z);
  glUniform3f(program_.Uniform("uCameraUp"), up.x, up.y, up.z);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(), GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  // Particles are tested against the scene's depth but do not write it, otherwise a near quad's
  // transparent rim would hide particles drawn after it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque frame stays opaque: source alpha 0.5 over 1 gives
  // 0.5 + 1 * 0.5 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  ++stats.DrawCalls;
  stats.Particles += count;
}

}  // namespace desktop
