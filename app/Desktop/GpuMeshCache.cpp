/*
 * Keeps GL buffers and two vertex arrays per mesh, found by the mesh's address and rebuilt when
 * its version changes. Entries hold weak pointers, so the cache keeps no mesh alive, and Sweep
 * frees the GL objects of those that died. An instanced draw first takes its mesh from Get, then
 * calls BindInstances to aim the attributes at its part of the shared instance buffer.
 */
#include "app/Desktop/GpuMeshCache.h"

#include <vector>

namespace desktop {

namespace {
// Position, normal and UV take 3 + 3 + 2 floats, 32 bytes in all, so normals start at byte 12 and
// UVs at byte 24.
constexpr GLsizei kVertexStride = 8 * sizeof(float);

void VertexAttributes() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kVertexStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kVertexStride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kVertexStride, reinterpret_cast<void*>(6 * sizeof(float)));
}
}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, e] : entries_) Release(e.Gpu);
}

void GpuMeshCache::Release(GpuMesh& gpu) {
  if (gpu.InstancedVao) glDeleteVertexArrays(1, &gpu.InstancedVao);
  if (gpu.SingleVao) glDeleteVertexArrays(1, &gpu.SingleVao);
  if (gpu.Vbo) glDeleteBuffers(1, &gpu.Vbo);
  if (gpu.Ibo) glDeleteBuffers(1, &gpu.Ibo);
  gpu = {};
}

// Gives null for a missing mesh or one without indices. The pointer stays valid until Sweep drops
// the entry, though a later upload changes what it points to.
const GpuMesh* GpuMeshCache::Get(const std::shared_ptr<const engine::Mesh>& mesh) {
  if (!mesh || mesh->Indices.empty()) return nullptr;
  Entry& e = entries_[mesh.get()];
  // A new mesh can be allocated at a dead one's address, so a matching key alone does not prove it
  // is the same mesh.
  if (e.Source.expired() || e.Source.lock() != mesh) {
    Release(e.Gpu);
    e.Source = mesh;
  }
  if (e.Gpu.Version != mesh->Version()) Upload(*mesh, e.Gpu);
  return &e.Gpu;
}

void GpuMeshCache::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
  Release(gpu);
  std::vector<float> vertices;
  vertices.reserve(mesh.Vertices.size() * 8);
  for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
    const engine::Vector3 p = mesh.Vertices[i];
    // Missing normals point up and missing UVs are zero, so the stride holds for every vertex.
    const engine::Vector3 n = i < mesh.Normals.size() ? mesh.Normals[i] : engine::Vector3{0, 1, 0};
    const engine::Vector2 uv = i < mesh.UVs.size() ? mesh.UVs[i] : engine::Vector2{};
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  glGenBuffers(1, &gpu.Vbo);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.Ibo);

  glGenVertexArrays(1, &gpu.SingleVao);
  glBindVertexArray(gpu.SingleVao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
  // The index buffer binding is stored in the bound vertex array, so each of the two arrays needs
  // its own.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(uint32_t)),
               mesh.Indices.data(), GL_STATIC_DRAW);
  VertexAttributes();

  glGenVertexArrays(1, &gpu.InstancedVao);
  glBindVertexArray(gpu.InstancedVao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ibo);
  VertexAttributes();
  for (GLuint a = 0; a < 6; ++a) {
    glEnableVertexAttribArray(kFirstInstanceAttribute + a);
    // Divisor 1 steps these attributes once per instance instead of per vertex; their pointers are
    // set in BindInstances.
    glVertexAttribDivisor(kFirstInstanceAttribute + a, 1);
  }
  glBindVertexArray(0);
  gpu.IndexCount = static_cast<GLsizei>(mesh.Indices.size());
  gpu.Version = mesh.Version();
}

void GpuMeshCache::BindInstances(const GpuMesh& gpu, size_t firstInstance) const {
  glBindVertexArray(gpu.InstancedVao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const GLsizei stride = kFloatsPerInstance * sizeof(float);
  // The start is built into the pointers. With 96 bytes per instance, firstInstance 10 starts at
  // byte 960 and its colour, the fifth group of four, at 1024.
  const size_t base = firstInstance * stride;
  for (GLuint a = 0; a < 6; ++a)
    glVertexAttribPointer(kFirstInstanceAttribute + a, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + a * 4 * sizeof(float)));
}

void GpuMeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.Source.expired()) {
      Release(it->second.Gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desktop
