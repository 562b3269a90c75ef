#pragma once

namespace Gestures {

// How finely a stroke is classified.
enum class MoveDirectionType { Direction4 = 0, Direction8 = 1 };

}  // namespace Gestures
