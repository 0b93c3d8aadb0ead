#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/Render/Texture2D.h"

namespace desktop {

// Uploads each texture on first use and again when its pixels change; a 1 × 1 white
// texture stands in for "no texture" so every draw can sample one.
class GpuTextureCache {
 public:
  GpuTextureCache() = default;
  ~GpuTextureCache();
  GpuTextureCache(const GpuTextureCache&) = delete;
  GpuTextureCache& operator=(const GpuTextureCache&) = delete;

  GLuint Get(const std::shared_ptr<engine::Texture2D>& texture);
  GLuint White();
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<engine::Texture2D> Source;
    GLuint Id = 0;
    uint64_t Version = 0;
    bool Filtered = true;
  };

  std::unordered_map<const engine::Texture2D*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace desktop
