#include "engine/Render/MeshRenderer.h"

namespace engine {

Material* MeshRenderer::GetMaterial() {
  if (!ownsMaterial_) {
    // With no shared material, a default one is made, so the result is never null.
    sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return sharedMaterial_.get();
}

}  // namespace engine
