#pragma once
#include "engine/math/Vector2.h"
#include "foundation/geometry/Circle.h"
#include "foundation/geometry/Line2.h"

namespace Utility::Collision {

// Lines and circles that start or are centred at a point.
class Vector2Extensions {
 public:
  Vector2Extensions() = delete;

  static Line2 ToLine(const engine::Vector2& vector, const engine::Vector2& direction, float length) {
    return Line2(vector, direction, length);
  }
  static Line2 ToLine(const engine::Vector2& vector, const engine::Vector2& target) { return Line2(vector, target); }
  static Circle ToCircle(const engine::Vector2& vector, float radius) { return Circle(vector, radius); }
};

}  // namespace Utility::Collision
