#pragma once
// Presses on-screen buttons as a finger would: the touch begins at the button's centre and
// ends there on the next frame, through the engine's raw input, so that the event system's
// raycast decides what is hit and makes the click.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace client {

class ScriptedTouch {
 public:
  // The screen point at the centre of a selectable's rect; none without a rect.
  static bool CentreOf(const engine::Selectable* target, engine::Vector2& at);
  // A selectable that a finger could press now: live in the hierarchy and interactable.
  static bool Pressable(const engine::Selectable* target);

  // Begins a touch at the target's centre; false while a touch is still down or without a
  // rect. Call between frames.
  bool Press(const engine::Selectable* target, engine::Vector2* at = nullptr);
  // Call once between frames, before any Press: lifts the finger put down before the last
  // frame.
  void Frame();
  bool Busy() const { return down_; }

 private:
  static constexpr int kFinger = 0;
  bool down_ = false;
};

}  // namespace client
