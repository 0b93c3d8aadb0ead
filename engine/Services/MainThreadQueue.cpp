/*
 * Keeps one process-wide list of posted functions behind a mutex. Post appends to it from
 * whichever thread calls, and the engine system registered here drains it in PreUpdate and empties
 * it on Reset.
 */
#include "engine/Services/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "engine/Core/Scene.h"

namespace engine {

namespace {

struct QueueState {
  std::mutex Mutex;
  std::vector<std::function<void()>> Pending;
};

QueueState& Queue() {
  static QueueState q;
  return q;
}

class QueueSystem final : public EngineSystem {
 public:
  void PreUpdate(float) override { MainThreadQueue::Drain(); }
  void Reset() override { MainThreadQueue::Clear(); }
};

}  // namespace

void MainThreadQueue::EnsureRegistered() { Scene::UseSystem<QueueSystem>(SystemSlot::MainThreadQueue); }

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(Queue().Mutex);
  Queue().Pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Queue().Mutex);
    batch.swap(Queue().Pending);
  }
  // Runs after the lock is released, so work may itself call Post without deadlocking; what it
  // posts lands in Pending, not in this batch.
  for (auto& work : batch) work();
}

void MainThreadQueue::Clear() {
  std::lock_guard lock(Queue().Mutex);
  Queue().Pending.clear();
}

}  // namespace engine
