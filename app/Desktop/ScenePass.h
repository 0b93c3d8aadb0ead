#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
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
  static constexpr int kMaxDirectional = 4;
  static constexpr int kMaxPoint = 8;

  struct Item {
    const engine::Mesh* MeshKey;
    const std::shared_ptr<const engine::Mesh>* Mesh;
    const engine::Material* Material;
    GLuint Texture;
    float Depth;  // along the view direction; sorts transparent items
    float Data[GpuMeshCache::kFloatsPerInstance];
  };
  struct LightCounts {
    int Directional = 0;
    int Point = 0;
  };
  // The lights a camera's surfaces add up, as the programs take them.
  struct Lights {
    LightCounts Counts;
    float DirectionalDir[kMaxDirectional * 3];
    float DirectionalColor[kMaxDirectional * 3];
    float PointPositionRange[kMaxPoint * 4];
    float PointColor[kMaxPoint * 3];
  };

  // The untextured and the textured mesh program for that many lights, drawing instanced
  // or one object at a time as set; built on first use. Null when they do not build.
  ShaderProgram* ProgramsFor(const LightCounts& counts);
  void DrawSky(const engine::Camera& camera, const engine::Matrix4x4& viewProjection);
  void GatherLights(const engine::Camera& camera, const SceneSnapshot& scene);
  void SetLights(ShaderProgram& program, const engine::Camera& camera);
  void DrawItems(std::vector<Item>& items, size_t firstInstance, FrameStats& stats);
  void DrawMeshes(const engine::Camera& camera, const SceneSnapshot& scene, const engine::Matrix4x4& view,
                  const engine::Matrix4x4& viewProjection, bool sky, FrameStats& stats);
  void UseProgram(ShaderProgram& program);

  GpuMeshCache& meshes_;
  GpuTextureCache& textures_;
  std::unordered_map<int, std::unique_ptr<std::array<ShaderProgram, 2>>> programs_;
  ShaderProgram skyProgram_;
  ShaderProgram* pair_ = nullptr;  // this frame's [untextured, textured]
  ShaderProgram* program_ = nullptr;
  GLint litLocation_ = -1, modelLocation_ = -1, colorLocation_ = -1, emissionLocation_ = -1;
  ParticlePass particles_;
  GLuint instanceBuffer_ = 0, emptyVao_ = 0;
  bool instancing_ = true;
  Lights lights_;
  std::vector<Item> opaque_, transparent_;
  std::vector<float> instanceData_;
};

}  // namespace desktop
