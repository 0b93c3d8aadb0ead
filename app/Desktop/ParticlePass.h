#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "app/Desktop/FrameStats.h"
#include "app/Desktop/SceneSnapshot.h"
#include "app/Desktop/ShaderProgram.h"
#include "engine/Render/Camera.h"

namespace desktop {

// Live particles of every particle system the camera sees, as soft round quads that face
// the camera, blended over the scene; farther systems first. All particles of a frame go
// out in one instanced draw.
class ParticlePass {
 public:
  ParticlePass() = default;
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  bool Init();
  // Expects the camera's viewport and depth buffer bound (after its opaque meshes).
  void Draw(const engine::Camera& camera, const SceneSnapshot& scene, FrameStats& stats);

 private:
  ShaderProgram program_;
  GLuint vao_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
  std::vector<float> data_;
};

}  // namespace desktop
