#pragma once
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its object's world placement.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
      : MeshData(std::move(mesh)), sharedMaterial_(std::move(material)) {}

  std::shared_ptr<const Mesh> MeshData;
  bool CastShadows = true;

  // The material shared with other renderers (a template's).
  const std::shared_ptr<Material>& SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    ownsMaterial_ = false;
  }
  // This renderer's own material: copied from the shared one on first access, so changing
  // it (a hit flash) touches no other renderer.
  Material* GetMaterial();
  bool HasOwnMaterial() const { return ownsMaterial_; }

 private:
  std::shared_ptr<Material> sharedMaterial_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
