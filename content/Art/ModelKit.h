#pragma once
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Puts the game's low-poly models together from flat-shaded primitive parts.
class ModelKit {
 public:
  // Placement and shape of one part, in its parent's space.
  struct PartDef {
    engine::PrimitiveType Type = engine::PrimitiveType::Cube;
    engine::Vector3 Position{};
    engine::Vector3 Scale{1, 1, 1};
    engine::Vector3 EulerDegrees{};
  };

  static std::shared_ptr<engine::Material> Lit(const char* name, engine::Color color,
                                               engine::Color emission = engine::Color::Black());
  // Always at full brightness: gauges and glows that must read the same by day and night.
  static std::shared_ptr<engine::Material> Unlit(const char* name, engine::Color color);

  // An empty node at a local position.
  static engine::GameObject* Node(const char* name, engine::Transform* parent, engine::Vector3 localPosition = {});
  // A visible part drawn with the material.
  static engine::GameObject* Part(const char* name, engine::Transform* parent, const PartDef& def,
                                  std::shared_ptr<engine::Material> material);
};

}  // namespace content
