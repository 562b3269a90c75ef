#pragma once
#include "engine/math/Vector2.h"

namespace Gestures {

// Where and when (game clock, seconds) the pointer was.
struct PointerEventLog {
  float time = 0;
  engine::Vector2 position;
};

}  // namespace Gestures
