#pragma once
// The engine clock behind engine::Time; the frame advances it. Only engine sources include this.
#include <cstdint>

namespace engine::detail {

struct Clock {
  float deltaTime = 0, unscaledDeltaTime = 0;
  double time = 0, unscaledTime = 0, realtime = 0;
  int64_t frameCount = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
  int64_t fixedStepCount = 0;
  bool inEndOfFrame = false;
};

// Constant-initialised, so that reading it needs no guard.
inline constinit Clock theClock;
inline Clock& TheClock() { return theClock; }

}  // namespace engine::detail
