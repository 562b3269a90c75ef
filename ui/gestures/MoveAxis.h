#pragma once

namespace Gestures {

enum class MoveAxis { Horizontal = 0, Vertical = 1, Diaglonal = 2 };

}  // namespace Gestures
