#pragma once
// One frame of the engine, in its fixed order:
//   input; starts; fixed steps (FixedUpdate, then fixed-step routines, per step); starts of what
//   the fixed steps enabled; Update; routines; scene-load progress and activation; the animation phase
//   (AnimationPhase.h); LateUpdate;
//   end-of-frame routines; deferred destruction; the graveyard freed; asset unloads decided.
// Only engine sources include this.
#include "engine/Event.h"

namespace engine::detail {

class Frame {
 public:
  static void Step(float frameTime, double realElapsed);
  static Event<>& InputPhase();
  // Puts the whole engine back to a fresh start (World::Reset).
  static void ResetWorld();
};

}  // namespace engine::detail
