/*
 * Builds and tears down scene nodes and keeps each node's hierarchy flag in step with its
 * ancestors. Activation first settles the flags of the subtree and then runs callbacks. Attaching
 * a component queues its creation during a build, runs it at once on an active object, and
 * otherwise leaves it undone for the time being.
 */
#include "engine/Core/GameObject.h"

#include "engine/Core/Component.h"
#include "engine/Core/Layers.h"
#include "engine/Core/SceneInternal.h"

namespace engine {

GameObject::GameObject(std::string name) : Name(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
  // Children go with their parent; their transforms still point here until then.
  std::vector<Transform*> kids = transform_.children_;
  // The walk uses the copy, so no child is still listed here while it is being deleted.
  transform_.children_.clear();
  for (Transform* k : kids) {
    k->parent_ = nullptr;
    k->Moved();
    k->owner_->RefreshActiveInHierarchy();
    delete k->GetGameObject();
  }
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  // Every new object starts as a root; SetParent then places it below its parent.
  detail::State().Roots.push_back(&go->transform_);
  if (parent) go->transform_.SetParent(parent, false);
  return go;
}

// The children's flags follow only from their parent's and their own, so the walk stops
// where nothing changes.
void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent_;
  const bool now = activeSelf_ && (!parent || parent->owner_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (Transform* child : transform_.children_) child->owner_->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  const bool now = activeInHierarchy_;
  // Compares the effective flag: switching a child under an inactive parent changes activeSelf_
  // but runs no callbacks.
  if (was && !now)
    CoreInternals::DeactivateSubtree(this);
  else if (!was && now)
    CoreInternals::ActivateSubtree(this);
}

void GameObject::SetLayerName(std::string_view layerName) {
  int l = Layers::Register(layerName);
  // A negative index leaves the old layer in place.
  if (l >= 0) Layer = l;
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t phases) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->phases_ = phases;
  components_.push_back(std::move(c));
  CoreInternals::AddToLists(raw);
  auto& s = detail::State();
  if (s.BuildDepth > 0)
    s.PendingCreation.emplace_back(raw);
  else if (ActiveInHierarchy())
    CoreInternals::RunCreation(raw);
}

}  // namespace engine
