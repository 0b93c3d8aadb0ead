#include "engine/Core/GameObject.h"

#include "engine/Core/Component.h"
#include "engine/Core/Layers.h"
#include "engine/Core/SceneInternal.h"

namespace engine {

GameObject::GameObject(std::string name) : Name(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
  // Children go with their parent; their transforms still point here until then.
  std::vector<Transform*> kids = transform_.children_;
  transform_.children_.clear();
  for (Transform* k : kids) {
    k->parent_ = nullptr;
    delete k->GetGameObject();
  }
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  detail::State().Roots.push_back(&go->transform_);
  if (parent) go->transform_.SetParent(parent, false);
  return go;
}

bool GameObject::ActiveInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (!t->GetGameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  const bool now = ActiveInHierarchy();
  if (was && !now)
    CoreInternals::DeactivateSubtree(this);
  else if (!was && now)
    CoreInternals::ActivateSubtree(this);
}

void GameObject::SetLayerName(std::string_view layerName) {
  int l = Layers::Register(layerName);
  if (l >= 0) Layer = l;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  auto& s = detail::State();
  raw->sceneIndex_ = s.Components.size();
  s.Components.push_back(raw);
  if (s.BuildDepth > 0)
    s.PendingCreation.emplace_back(raw);
  else if (ActiveInHierarchy())
    CoreInternals::RunCreation(raw);
}

}  // namespace engine
