#pragma once
#include <cstdint>
#include <functional>

#include "engine/Event.h"

namespace engine {

// Steps the engine's frame. The order of one frame: input, fixed steps, Update, routines,
// scene-load progress and activation, LateUpdate, end-of-frame routines, deferred destruction.
class FrameDriver {
 public:
  // Steps one frame of the given length in seconds (tests: deterministic).
  static void Step(float frameTime);
  // Steps `frames` frames against the wall clock at the target frame rate (the client).
  // Stops early once `keepRunning` returns false.
  static void RunRealtime(int64_t frames, const std::function<bool()>& keepRunning = nullptr);

  // Raised at the start of every frame, before anything else: where input is read.
  static Event<>& InputPhase();
};

}  // namespace engine
