/*
 * Reads the one shared detail::Clock and writes the adjustable settings back to it.
 */
#include "engine/Time.h"

#include "engine/detail/Clock.h"
#include "engine/detail/Scheduler.h"

namespace engine {
namespace {
detail::Clock& C() { return detail::TheClock(); }
}  // namespace

// Inside a fixed step this gives the step's own time instead of the frame's.
float Time::Now() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::UnscaledTime() { return static_cast<float>(C().unscaledTime); }
double Time::RealtimeSinceStartup() { return C().realtime; }
int64_t Time::FrameCount() { return C().frameCount; }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) {
  // A negative scale is stored as 0.
  C().timeScale = scale < 0 ? 0 : scale;
  detail::Scheduler::Get().WakeHooks(nullptr);  // resting end-of-frame hooks watch the scale
}
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
  C().fixedDeltaTime = step;
  // Time::DeltaTime returns this cached value, which holds the step during fixed updates, so a
  // change made there must reach it at once; outside them it is left alone.
  if (C().inFixedStep) detail::currentDeltaTime = step;
}
float Time::FixedTime() { return static_cast<float>(C().fixedTime); }
float Time::MaximumDeltaTime() { return C().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float max) { C().maximumDeltaTime = max; }
bool Time::InFixedTimeStep() { return C().inFixedStep; }

}  // namespace engine
