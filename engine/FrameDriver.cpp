/*
 * Advances the shared clock, then runs the frame's phases in a fixed order. Both entry points end
 * in the same step: one is given the frame's length, the other measures it on the wall clock.
 */
#include "engine/FrameDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/World.h"
#include "engine/detail/Runtime.h"
#include "engine/detail/Scheduler.h"

namespace engine {
namespace {

Event<>& InputEvent() {
  static Event<> event;
  static ResetHookRegistration reset([] { event.Clear(); });
  return event;
}

void StepFrame(float frameTime, double realElapsed) {
  auto& rt = detail::Runtime::Get();
  auto& c = rt.clock;
  ++c.frameCount;
  c.unscaledDeltaTime = frameTime;
  c.unscaledTime += frameTime;
  c.realtime += realElapsed;
  // The cap comes before the scale: a 0.5 s frame with cap 0.1 and scale 2 moves scaled time by
  // 0.2, unscaled time by 0.5.
  c.deltaTime = std::min(frameTime, c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;

  InputEvent().Invoke();
  rt.RunStarts();
  rt.RunFixedSteps();
  // Run again so starts left pending by the fixed steps come before Update.
  rt.RunStarts();
  rt.RunUpdate();
  detail::Scheduler::Get().RunPhase(detail::Phase::Update);
  rt.RunSceneLoads();
  rt.RunLateUpdate();
  c.inEndOfFrame = true;
  detail::Scheduler::Get().RunPhase(detail::Phase::EndOfFrame);
  c.inEndOfFrame = false;
  rt.RunDeferredDestruction();
  rt.CollectGraveyard();
}

}  // namespace

Event<>& FrameDriver::InputPhase() { return InputEvent(); }

void FrameDriver::Step(float frameTime) { StepFrame(frameTime, frameTime); }

void FrameDriver::RunRealtime(int64_t frames, const std::function<bool()>& keepRunning) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (int64_t i = 0; i < frames; ++i) {
    if (keepRunning && !keepRunning()) break;
    int fps = Application::TargetFrameRate();
    if (fps > 0) {
      // Measured from the previous frame's start, so its work counts: at 50 fps, 5 ms of work
      // leaves 15 ms to sleep.
      auto target = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(target);
    }
    auto now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    StepFrame(static_cast<float>(elapsed), elapsed);
  }
}

}  // namespace engine
