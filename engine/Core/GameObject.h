#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Core/Transform.h"

namespace engine {

struct CoreInternals;

class Component;

// The per-frame methods a component type may have.
enum ComponentPhase : uint8_t { kPhaseFixedUpdate = 1, kPhaseUpdate = 2, kPhaseLateUpdate = 4 };

// A node of the scene: name, tag, layer, active flag, a transform and components.
// Created with GameObject::Create; the scene owns it; removed by Destroy at frame end.
class GameObject final : public Object {
 public:
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  std::string Name;
  std::string Tag = "Untagged";
  // Index 0..31; see Layers for names.
  int Layer = 0;

  Transform* GetTransform() { return &transform_; }
  const Transform* GetTransform() const { return &transform_; }

  bool ActiveSelf() const { return activeSelf_; }
  // Active and every ancestor active: a flag kept by activation, parenting and removal, so
  // the frame's passes read it without walking the parents.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs creation (first activation) or OnEnable/OnDisable on the subtree as it changes.
  void SetActive(bool active);
  bool CompareTag(std::string_view tag) const { return Tag == tag; }
  void SetLayerName(std::string_view layerName);
  // Marked by Destroy; still in the hierarchy until the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), PhasesOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first from this object; inactive subtrees are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.Children())
      if (auto* t = ch->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
      if (auto* c = t->GetGameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend struct CoreInternals;
  friend class Transform;
  explicit GameObject(std::string name);
  // The per-frame methods (ComponentPhase bits) that T declares itself or inherits from a
  // class between it and Component; the scene's passes call only those.
  template <class T>
  static constexpr uint8_t PhasesOf() {
    using Unchanged = void (Component::*)();
    return (std::is_same_v<decltype(&T::FixedUpdate), Unchanged> ? 0 : kPhaseFixedUpdate) |
           (std::is_same_v<decltype(&T::Update), Unchanged> ? 0 : kPhaseUpdate) |
           (std::is_same_v<decltype(&T::LateUpdate), Unchanged> ? 0 : kPhaseLateUpdate);
  }
  void Attach(std::unique_ptr<Component> c, uint8_t phases);
  // Recomputes the kept flag after this object's own flag or its parent changed, down the
  // subtree as far as it changes.
  void RefreshActiveInHierarchy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform_.Children())
      ch->GetGameObject()->CollectInChildren<T>(out, includeInactive);
  }

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
};

template <class T>
T* Transform::FindComponent(std::string_view path, std::string_view logMissingAs) const {
  GameObject* go = FindObject(path, logMissingAs);
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace engine
