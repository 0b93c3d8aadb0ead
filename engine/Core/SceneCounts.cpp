/*
 * Counts by walking the scene's lists anew on each call.
 */
#include "engine/Core/SceneCounts.h"

#include "engine/Core/SceneInternal.h"

namespace engine {

int LiveRoutineCount() {
  int n = 0;
  for (const auto& r : detail::State().Routines)
    if (r && !r->Stopped && !r->Finished) ++n;
  return n;
}

namespace {
int CountUnder(const Transform* t) {
  // A pending object adds 0, but its children are still visited and judged by their own flag.
  int n = t->GetGameObject()->IsDestroyPending() ? 0 : 1;
  for (const Transform* c : t->Children()) n += CountUnder(c);
  return n;
}
}  // namespace

int LiveObjectCount() {
  int n = 0;
  for (const Transform* root : detail::State().Roots)
    if (root) n += CountUnder(root);
  return n;
}

}  // namespace engine
