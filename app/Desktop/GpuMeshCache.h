#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/Render/Mesh.h"

namespace desktop {

// A mesh on the GPU: one vertex array for instanced drawing (per-instance attributes read
// from the frame's instance buffer) and one for drawing a single object.
struct GpuMesh {
  GLuint Vbo = 0, Ibo = 0, InstancedVao = 0, SingleVao = 0;
  GLsizei IndexCount = 0;
  uint64_t Version = 0;
};

// Uploads each mesh once per Version and forgets meshes nobody holds any more.
class GpuMeshCache {
 public:
  // Per-instance layout: four columns of the object-to-world matrix, colour, emission.
  static constexpr int kFloatsPerInstance = 24;
  static constexpr GLuint kFirstInstanceAttribute = 3;

  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // The instance buffer that instanced vertex arrays read from.
  void SetInstanceBuffer(GLuint buffer) { instanceBuffer_ = buffer; }
  const GpuMesh* Get(const std::shared_ptr<const engine::Mesh>& mesh);
  // Points the instanced attributes of a mesh at the instances from firstInstance on.
  void BindInstances(const GpuMesh& gpu, size_t firstInstance) const;
  // Drops meshes whose last holder let them go.
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const engine::Mesh> Source;
    GpuMesh Gpu;
  };
  void Upload(const engine::Mesh& mesh, GpuMesh& gpu);
  static void Release(GpuMesh& gpu);

  std::unordered_map<const engine::Mesh*, Entry> entries_;
  GLuint instanceBuffer_ = 0;
};

}  // namespace desktop
