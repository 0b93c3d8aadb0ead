#include <cassert>
#include <optional>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"

namespace engine {

namespace {

struct Pose {
  Vector3 Position;
  Quaternion Rotation;
};

// Builds the template's tree inside one build scope, so creation callbacks run once the
// whole tree stands where it was asked to stand.
GameObject* Build(const Template& tmpl, Transform* parent, const std::optional<Pose>& pose) {
  assert(tmpl.Build && "template without a builder");
  if (!tmpl.Build) return nullptr;
  Scene::BuildScope scope;
  GameObject* go = tmpl.Build();
  if (!go) return nullptr;
  if (parent) go->GetTransform()->SetParent(parent, false);
  if (pose) {
    go->GetTransform()->SetPosition(pose->Position);
    go->GetTransform()->SetRotation(pose->Rotation);
  }
  return go;
}

}  // namespace

GameObject* Instantiate(const Template& tmpl) { return Build(tmpl, nullptr, std::nullopt); }

GameObject* Instantiate(const Template& tmpl, Transform* parent) { return Build(tmpl, parent, std::nullopt); }

GameObject* Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation, Transform* parent) {
  return Build(tmpl, parent, Pose{position, rotation});
}

}  // namespace engine
