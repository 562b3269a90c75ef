#pragma once
#include <cstdint>

namespace engine {

namespace detail {
// Time::DeltaTime's answer, kept by the frame and the fixed steps whenever it changes, so that
// the many readers a frame has get it with one load.
inline float currentDeltaTime = 0;
}  // namespace detail

// The engine clock. The frame driver advances it; tests set it through the driver.
class Time {
 public:
  // Scaled frame time (the fixed step while fixed updates run).
  static float DeltaTime() { return detail::currentDeltaTime; }
  static float UnscaledDeltaTime();
  static float UnscaledTime();
  static double RealtimeSinceStartup();
  static int64_t FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float FixedTime();
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float max);
  static bool InFixedTimeStep();

  // Scaled time since start, at the beginning of this frame (a member cannot be named `Time`).
  static float Now();
};

}  // namespace engine
