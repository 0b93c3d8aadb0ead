/*
 * Answers time queries from one shared TimeState, made on first use and reached through TimeData.
 */
#include "engine/Core/Time.h"

#include "engine/Core/SceneInternal.h"

namespace engine {

namespace detail {
TimeState& TimeData() {
  static TimeState s;
  return s;
}
}  // namespace detail

using detail::TimeData;

float Time::DeltaTime() { return TimeData().InFixedStep ? FixedDeltaTime() : TimeData().DeltaTime; }
float Time::UnscaledDeltaTime() { return TimeData().UnscaledDeltaTime; }
double Time::TimeSinceStart() { return TimeData().Time; }
double Time::UnscaledTime() { return TimeData().UnscaledTime; }
double Time::FixedTime() { return TimeData().FixedTime; }
double Time::RealtimeSinceStartup() { return TimeData().Realtime; }
float Time::TimeScale() { return TimeData().TimeScale; }
// A scale of -1 is stored as 0.
void Time::SetTimeScale(float scale) { TimeData().TimeScale = scale < 0 ? 0 : scale; }
int64_t Time::FrameCount() { return TimeData().FrameCount; }
bool Time::InFixedStep() { return TimeData().InFixedStep; }
// Replacing the whole struct also puts the time scale back to 1 and clears the fixed-step flag and
// accumulator.
void Time::Reset() { TimeData() = detail::TimeState{}; }

}  // namespace engine
