#pragma once
// Routines: resumable functions owned by a component, written as C++20 coroutines.
//
//   Routine Blink(Ref<GameObject> go) {
//     while (true) { co_await WaitForSeconds(0.5f); ... }
//   }
//   StartCoroutine(Blink(obj));
//
// A routine runs at once up to its first wait, inside StartCoroutine. The scene resumes
// waiting routines on the main thread: next-frame and timed waits after every Update of a
// frame, fixed-step waits after the physics step. A routine may `co_await` another
// Routine; it resumes when that one finishes. Routines of a component stop when its
// object is destroyed or deactivated.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class RoutineRunner;

// An asynchronous request that completes on a later frame (resource loads, web requests).
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : progress_; }
  void SetProgress(float p) { progress_ = p; }
  // Completes the request; completion listeners run once.
  void Complete();
  void OnCompleted(std::function<void()> fn);

 private:
  bool done_ = false;
  float progress_ = 0.0f;
  std::vector<std::function<void()>> listeners_;
};

class Routine {
 public:
  struct promise_type {
    RoutineRunner* Runner = nullptr;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(h_); }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return !h_; }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

// Identifies a started routine for StopCoroutine; empty when the routine already ended.
struct Coroutine {
  uint64_t Id = 0;
  explicit operator bool() const { return Id != 0; }
};

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Condition, Operation, FixedStep };

// The wait a runner is suspended on.
struct WaitState {
  WaitKind Kind = WaitKind::None;
  double Until = 0;                    // scaled or real time
  int64_t Frame = 0;                   // frame the wait began in
  std::function<bool()> Condition;     // true = resume
  std::shared_ptr<AsyncOperation> Operation;
};

namespace detail {
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitState w);
}

// `co_await NextFrame()` resumes in the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Seconds of game time: stands still while the time scale is 0.
struct WaitForSeconds {
  float Seconds;
  explicit WaitForSeconds(float s) : Seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Seconds of real time: goes on while the time scale is 0.
struct WaitForSecondsRealtime {
  float Seconds;
  explicit WaitForSecondsRealtime(float s) : Seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Checked in every routine pass from the next frame on.
struct WaitUntil {
  std::function<bool()> Condition;
  explicit WaitUntil(std::function<bool()> c) : Condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitWhile {
  std::function<bool()> Condition;
  explicit WaitWhile(std::function<bool()> c) : Condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes after the next physics step.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// `co_await WaitForOperation(request)`: resumes in the first routine pass after it completed.
struct WaitForOperation {
  std::shared_ptr<AsyncOperation> Operation;
  explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : Operation(std::move(op)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
