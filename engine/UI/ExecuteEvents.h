#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace engine {

// Finds and calls pointer handlers (see EventHandlers.h). Handlers may destroy, hide or
// move objects while they run; the calls that follow skip what is gone or inactive.
class ExecuteEvents {
 public:
  // The object has an active, enabled component implementing I.
  template <class I>
  static bool CanHandle(const GameObject* go) {
    if (!go || !go->ActiveInHierarchy()) return false;
    for (auto& c : go->Components())
      if (c->Enabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
  }

  // The nearest object from `go` up through its parents that can handle I.
  template <class I>
  static GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
      if (CanHandle<I>(t->GetGameObject())) return t->GetGameObject();
    return nullptr;
  }

  // Calls fn(I&) on each enabled handler of this object alone; true when any ran.
  template <class I, class F>
  static bool Execute(GameObject* go, F&& fn) {
    if (!CanHandle<I>(go)) return false;
    std::vector<Ref<Component>> handlers;
    for (auto& c : go->Components())
      if (dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    bool any = false;
    for (auto& h : handlers) {
      Component* c = h.Get();
      if (!c || !c->IsActiveAndEnabled()) continue;
      fn(*dynamic_cast<I*>(c));
      any = true;
    }
    return any;
  }

  // Executes on the nearest handler from `go` upwards; returns the object that handled it.
  template <class I, class F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = GetEventHandler<I>(go);
    if (target) Execute<I>(target, fn);
    return target;
  }
};

}  // namespace engine
