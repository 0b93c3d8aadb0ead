#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"

namespace engine {

struct CoreInternals;

class GameObject;
class Transform;
class Collider;
struct Collision;
class Collider2D;

// Base of every behaviour attached to a game object. The scene calls the virtuals in the
// frame order listed in engine/Core/Scene.h; components run in creation order.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* GetGameObject() const { return owner_; }
  Transform* GetTransform() const;

  // A disabled component gets no per-frame callbacks; its routines go on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return started_; }

  // Runs the routine at once up to its first wait; it stops with this object.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine c);
  void StopAllCoroutines();

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  bool CompareTag(std::string_view tag) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend struct CoreInternals;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyPending_ = false;
  bool hadRoutines_ = false;  // lets removal skip the routine search for most components
  uint8_t phases_ = 0;        // ComponentPhase bits: the per-frame methods it has
  // Its slot in each of the scene's creation-order lists (detail::ComponentList) it is on.
  uint32_t listIndex_[5] = {};
};

}  // namespace engine

#include "engine/Core/GameObject.h"

namespace engine {
inline bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}
}  // namespace engine
