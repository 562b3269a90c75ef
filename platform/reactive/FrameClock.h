#pragma once
#include <functional>

namespace platform::reactive {

// The per-frame beat of the reactive module: samplers run once at the start of every frame
// (the engine's input phase), then the timers that are due fire, in the order they were set.
class FrameClock {
 public:
  // Runs every frame until it returns false.
  static void AddSampler(std::function<bool()> sample);
  // Fires once `seconds` after now, on the scaled clock or the unscaled one.
  static void AddTimer(float seconds, bool ignoreTimeScale, std::function<void()> fire);
  static size_t PendingCount();
};

}  // namespace platform::reactive
