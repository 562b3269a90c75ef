#pragma once

namespace engine {

// Raw device input as the game reads it. Tests and the launcher inject it per frame.
class Input {
 public:
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine
