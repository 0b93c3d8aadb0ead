#pragma once
// Probes that split a headless frame's CPU time by phase, for the benchmarks that run the
// real scene. Three probes write the moments of the current frame into `frameMarks`: a
// component made before the scene (first in every pass), one made anew between frames (last
// in every pass) and a system added after the engine's own (last in every phase).
// PhaseTotals sums a run of frames and reports the split as counters.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace testsupport {

// CPU time of the calling thread, in seconds.
inline double ThreadSeconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Moments of the current frame, written by the probes.
struct FrameMarks {
  double FixedFirst = 0, FixedLast = 0, FixedSystems = 0;
  double UpdateFirst = 0, UpdateLast = 0, PostSystems = 0;
  double LateFirst = 0, LateSystems = 0;
  // Summed over the fixed steps of the frame.
  double FixedGame = 0, Physics = 0;
  void BeginFrame() { FixedGame = Physics = 0; }
};
inline FrameMarks frameMarks;

// First in creation order: runs before every other component in each pass.
class FirstProbe : public engine::Component {
 public:
  void FixedUpdate() override { frameMarks.FixedFirst = ThreadSeconds(); }
  void Update() override { frameMarks.UpdateFirst = ThreadSeconds(); }
  void LateUpdate() override { frameMarks.LateFirst = ThreadSeconds(); }
};

// Made between frames: after everything made before it, so last in each pass of the frame.
// The one it replaces is still there, marked, until the end of the frame: it stays silent.
class LastProbe : public engine::Component {
 public:
  void FixedUpdate() override {
    if (GetGameObject()->IsDestroyPending()) return;
    frameMarks.FixedLast = ThreadSeconds();
    frameMarks.FixedGame += frameMarks.FixedLast - frameMarks.FixedFirst;
  }
  void Update() override {
    if (!GetGameObject()->IsDestroyPending()) frameMarks.UpdateLast = ThreadSeconds();
  }
};

// Added after the engine's systems: called last in each phase.
class PhaseProbe : public engine::EngineSystem {
 public:
  void FixedStep(float) override {
    frameMarks.FixedSystems = ThreadSeconds();
    frameMarks.Physics += frameMarks.FixedSystems - frameMarks.FixedLast;
  }
  void PostUpdate(float) override { frameMarks.PostSystems = ThreadSeconds(); }
  void PostLateUpdate(float) override { frameMarks.LateSystems = ThreadSeconds(); }
};

// The split of a run of frames.
struct PhaseTotals {
  double Frame = 0, FixedGame = 0, Physics = 0, Update = 0, Post = 0, Late = 0;
  int64_t Frames = 0;

  // Adds a frame that took `frameSeconds`, split by the marks it left.
  void Add(double frameSeconds) {
    Frame += frameSeconds;
    FixedGame += frameMarks.FixedGame;
    Physics += frameMarks.Physics;
    Update += frameMarks.UpdateLast - frameMarks.UpdateFirst;
    Post += frameMarks.PostSystems - frameMarks.UpdateLast;
    Late += frameMarks.LateSystems - frameMarks.LateFirst;
    ++Frames;
  }
  // Milliseconds a frame, on average:
  //   frame_ms       the whole frame
  //   fixed_game_ms  every FixedUpdate
  //   physics_ms     the physics step with its trigger and collision callbacks
  //   update_ms      every Update
  //   post_ms        routines, then navigation (crowd and agents), tweens and particles
  //   late_ms        every LateUpdate, then 2D physics, audio and UI layout
  //   other_ms       the rest: start, input, pre-update systems, end-of-frame removals
  void Report(benchmark::State& state) const {
    const double ms = 1000.0 / static_cast<double>(Frames);
    state.counters["frame_ms"] = Frame * ms;
    state.counters["fixed_game_ms"] = FixedGame * ms;
    state.counters["physics_ms"] = Physics * ms;
    state.counters["update_ms"] = Update * ms;
    state.counters["post_ms"] = Post * ms;
    state.counters["late_ms"] = Late * ms;
    state.counters["other_ms"] = (Frame - FixedGame - Physics - Update - Post - Late) * ms;
  }
};

}  // namespace testsupport
