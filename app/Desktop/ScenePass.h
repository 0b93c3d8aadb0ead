#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Desktop/FrameStats.h"
#include "app/Desktop/GpuMeshCache.h"
#include "app/Desktop/GpuTextureCache.h"
#include "app/Desktop/ParticlePass.h"
#include "app/Desktop/SceneSnapshot.h"
#include "app/Desktop/ShaderProgram.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"

namespace desktop {

// The 3D pass of one camera: its clear (sky or colour), then every mesh renderer it sees.
// Renderers sharing a mesh and surface kind become one instanced draw; colour and emission
// travel per instance, so a renderer with its own material (a hit flash) still batches.
// The sky fills what the opaque surfaces left; transparent surfaces come after it, farthest
// first; particles last.
class ScenePass {
 public:
  ScenePass(GpuMeshCache& meshes, GpuTextureCache& textures) : meshes_(meshes), textures_(textures) {}
  ~ScenePass();
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;

  bool Init();
  // Off: one draw call per renderer with its placement and colours as uniforms, the way
  // a renderer without batching works (the benchmark's comparison; same picture).
  void SetInstancing(bool on) { instancing_ = on; }
  // Draws what the snapshot holds as this camera sees it; changes nothing.
  void Draw(const engine::Camera& camera, const SceneSnapshot& scene, FrameStats& stats);

 private:
  struct Item {
    const engine::Mesh* MeshKey;
    const std::shared_ptr<const engine::Mesh>* Mesh;
    const engine::Material* Material;
    GLuint Texture;
    float Depth;  // along the view direction; sorts transparent items
    float Data[GpuMeshCache::kFloatsPerInstance];
  };

  void DrawSky(const engine::Camera& camera, const engine::Matrix4x4& viewProjection);
  void SetLights(ShaderProgram& program, const engine::Camera& camera, const SceneSnapshot& scene);
  void DrawItems(std::vector<Item>& items, size_t firstInstance, FrameStats& stats);
  void DrawMeshes(const engine::Camera& camera, const SceneSnapshot& scene, const engine::Matrix4x4& view,
                  const engine::Matrix4x4& viewProjection, bool sky, FrameStats& stats);
  void UseProgram(ShaderProgram& program);

  GpuMeshCache& meshes_;
  GpuTextureCache& textures_;
  // [0] untextured, [1] textured.
  ShaderProgram meshPrograms_[2], objectPrograms_[2], skyProgram_;
  ShaderProgram* programs_ = meshPrograms_;
  ShaderProgram* program_ = nullptr;
  GLint litLocation_ = -1, modelLocation_ = -1, colorLocation_ = -1, emissionLocation_ = -1;
  ParticlePass particles_;
  GLuint instanceBuffer_ = 0, emptyVao_ = 0;
  bool instancing_ = true;
  std::vector<Item> opaque_, transparent_;
  std::vector<float> instanceData_;
};

}  // namespace desktop
