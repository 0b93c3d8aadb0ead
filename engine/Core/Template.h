#pragma once
#include <functional>
#include <string>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// A template: a named builder of an object tree that is not in play. The builder creates
// the tree (its root without a parent) and sets its own placement; references inside the
// tree are plain because every clone is built anew.
struct Template {
  std::string Path;
  std::function<GameObject*()> Build;
};

// Builds a clone at the template's own placement and runs creation (Awake, then OnEnable)
// on every active component of the new tree before returning.
GameObject* Instantiate(const Template& tmpl);
// Under parent: the template's placement is taken as local to the parent.
GameObject* Instantiate(const Template& tmpl, Transform* parent);
// At a world position and rotation, optionally under a parent (world placement kept).
GameObject* Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
