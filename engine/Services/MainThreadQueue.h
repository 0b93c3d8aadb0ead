#pragma once
#include <functional>

namespace engine {

// Hands work from other threads to the main thread. Posted work runs, in posting order,
// at the start of the Update phase of the next frame (before any component's Update), so a
// continuation posted during frame N is seen by routines of frame N + 1 at the latest.
class MainThreadQueue {
 public:
  // Call once on the main thread before any other thread may post (joins the frame loop).
  static void EnsureRegistered();
  // Thread-safe.
  static void Post(std::function<void()> work);
  // Runs what is queued now (main thread); work posted meanwhile waits for the next call.
  static void Drain();
  // Drops queued work (Scene::Reset does this too).
  static void Clear();
};

}  // namespace engine
