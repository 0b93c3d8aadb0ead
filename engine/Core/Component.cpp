/*
 * Pairs the enable and disable callbacks of a component, and starts and stops its coroutines
 * through the scene's shared routine list.
 */
#include "engine/Core/Component.h"

#include "engine/Core/SceneInternal.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

bool Component::CompareTag(std::string_view tag) const { return owner_ && owner_->Tag == tag; }

// Before Awake or under an inactive object only the flag is stored.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !owner_->ActiveInHierarchy() || !awoken_) return;
  if (enabled && !enableCalled_) {
    // Set before the callback, so an OnEnable that disables the component again still gets its
    // OnDisable.
    enableCalled_ = true;
    OnEnable();
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

Coroutine Component::StartCoroutine(Routine routine) {
  if (!routine.Valid()) return {};
  auto& s = detail::State();
  if (!owner_ || !owner_->ActiveInHierarchy()) {
    // Like a routine started on an inactive object: it never runs.
    return {};
  }
  hadRoutines_ = true;
  auto runner = std::make_unique<RoutineRunner>();
  runner->Owner = this;
  runner->Id = s.NextRoutineId++;
  Routine::Handle h = routine.Release();
  h.promise().Runner = runner.get();
  runner->Stack.push_back(h);
  RoutineRunner* raw = runner.get();
  s.Routines.push_back(std::move(runner));
  // The runner is listed and linked to its promise before this first step, which runs inside the
  // call. A routine that finishes here yields an empty handle.
  raw->Resume();
  if (raw->Finished) return {};
  return Coroutine{raw->Id};
}

void Component::StopCoroutine(Coroutine c) {
  if (!c) return;
  // The owner must match too, so a handle from another component stops nothing.
  for (auto& r : detail::State().Routines)
    if (r->Id == c.Id && r->Owner == this) r->Stop();
}

void Component::StopAllCoroutines() { CoreInternals::StopRoutinesOf(this); }

}  // namespace engine
