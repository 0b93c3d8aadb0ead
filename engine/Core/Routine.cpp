/*
 * Drives nested coroutines through a RoutineRunner, whose stack owns the suspended frames with the
 * innermost last. Awaiting a routine pushes its frame and finishing pops it, while awaiting a wait
 * object records a WaitState for the scene to test before it calls Resume.
 */
#include "engine/Core/Routine.h"

#include <cstdio>
#include <exception>

#include "engine/Core/SceneInternal.h"
#include "engine/Core/Time.h"

namespace engine {

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1.0f;
  // done_ is already set and the list moved out, so a listener may call Complete or OnCompleted
  // again without disturbing this loop.
  auto listeners = std::move(listeners_);
  listeners_.clear();
  for (auto& l : listeners) l();
}

void AsyncOperation::OnCompleted(std::function<void()> fn) {
  if (done_)
    fn();
  else
    listeners_.push_back(std::move(fn));
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
  RoutineRunner* runner = parent.promise().Runner;
  // Release hands the frame to the runner's stack; otherwise the awaited Routine's destructor
  // would destroy it a second time.
  Handle child = Release();
  child.promise().Runner = runner;
  runner->Stack.push_back(child);
  return child;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  RoutineRunner* runner = h.promise().Runner;
  runner->Stack.pop_back();
  // This frees the promise too, so the runner had to be read from it beforehand.
  h.destroy();
  if (runner->Stack.empty()) {
    runner->Finished = true;
    return std::noop_coroutine();
  }
  // The outer frames are left suspended for Resume to destroy once control is back there.
  if (runner->Stopped) return std::noop_coroutine();
  return runner->Stack.back();
}

void Routine::promise_type::unhandled_exception() {
  std::fprintf(stderr, "a routine threw an exception; exceptions must not leave game code\n");
  std::terminate();
}

void RoutineRunner::Resume() {
  if (Stopped || Finished || Stack.empty()) return;
  Running = true;
  // Cleared before resuming, because the routine records its next wait while it runs.
  Wait = WaitState{};
  Stack.back().resume();
  Running = false;
  if (Stopped) DestroyFrames();
}

void RoutineRunner::Stop() {
  if (Finished) return;
  Stopped = true;
  // A routine that stops itself is still executing, so its frames stay until Resume regains
  // control.
  if (!Running) DestroyFrames();
}

void RoutineRunner::DestroyFrames() {
  // Innermost first, so an outer frame never outlives what it awaits.
  auto stack = std::move(Stack);
  Stack.clear();
  Finished = true;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
}

RoutineRunner::~RoutineRunner() {
  if (!Stack.empty()) DestroyFrames();
}

namespace detail {
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitState w) {
  RoutineRunner* r = h.promise().Runner;
  // Fixed-step waits count physics steps and the others count frames; the readiness test must
  // compare with the same counter.
  w.Frame = w.Kind == WaitKind::FixedStep ? State().FixedStepCount : Time::FrameCount();
  r->Wait = std::move(w);
}
}  // namespace detail

void NextFrame::await_suspend(Routine::Handle h) const { detail::SetWait(h, {.Kind = WaitKind::NextFrame}); }

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  detail::SetWait(h, {.Kind = WaitKind::GameSeconds, .Until = Time::TimeSinceStart() + Seconds});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  detail::SetWait(h, {.Kind = WaitKind::RealSeconds, .Until = Time::RealtimeSinceStartup() + Seconds});
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  detail::SetWait(h, {.Kind = WaitKind::Condition, .Condition = Condition});
}

void WaitWhile::await_suspend(Routine::Handle h) const {
  auto c = Condition;
  detail::SetWait(h, {.Kind = WaitKind::Condition, .Condition = [c] { return !c(); }});
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
  detail::SetWait(h, {.Kind = WaitKind::FixedStep});
}

void WaitForOperation::await_suspend(Routine::Handle h) const {
  detail::SetWait(h, {.Kind = WaitKind::Operation, .Operation = Operation});
}

}  // namespace engine
