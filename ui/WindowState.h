#pragma once
#include <cstdint>

#include "engine/FlagOperators.h"

namespace BaseSystem::UI {

// A window's state as three bits: animating, open, close.
enum class WindowState : int32_t {
  Awake = 0,
  Animating = 1,
  Open = 2,
  Close = 4,
  Opening = 3,
  Opened = 2,
  Closing = 5,
  Closed = 4,
};

ENGINE_FLAG_OPERATORS(WindowState)

}  // namespace BaseSystem::UI
