/*
 * Maps engine textures to GL textures, uploading on first use and again when the version changes.
 * Entries are found by address and checked through a weak pointer, as an address can be reused
 * after a texture dies. Get binds on the active texture unit while it works, so callers should
 * bind their units afterwards.
 */
#include "app/Desktop/GpuTextureCache.h"

namespace desktop {

GpuTextureCache::~GpuTextureCache() {
  for (auto& [key, e] : entries_)
    if (e.Id) glDeleteTextures(1, &e.Id);
  if (white_) glDeleteTextures(1, &white_);
}

GLuint GpuTextureCache::White() {
  if (!white_) {
    const uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // GL's default minifying filter expects mipmaps; with a single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white_;
}

GLuint GpuTextureCache::Get(const std::shared_ptr<engine::Texture2D>& texture) {
  // Missing and empty textures share the white one, so callers get a usable id.
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return White();
  Entry& e = entries_[texture.get()];
  if (e.Source.expired() || e.Source.lock() != texture) {
    if (e.Id) glDeleteTextures(1, &e.Id);
    e = {};
    e.Source = texture;
  }
  if (!e.Id) glGenTextures(1, &e.Id);
  glBindTexture(GL_TEXTURE_2D, e.Id);
  if (e.Version != texture->Version()) {
    // Texture rows start at the bottom, as GL expects them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    e.Version = texture->Version();
    // For a filtered texture this stores false, so the comparison below differs and sets both
    // filters and the clamping. A new entry starts as true and would otherwise skip them.
    e.Filtered = !texture->Filtered;  // forces the filter below to be set
  }
  if (e.Filtered != texture->Filtered) {
    const GLint f = texture->Filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    e.Filtered = texture->Filtered;
  }
  return e.Id;
}

void GpuTextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.Source.expired()) {
      if (it->second.Id) glDeleteTextures(1, &it->second.Id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desktop
