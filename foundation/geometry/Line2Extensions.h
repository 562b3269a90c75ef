#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/geometry/Circle.h"
#include "foundation/geometry/Line2.h"

namespace Utility::Collision {

class Line2Extensions {
 public:
  Line2Extensions() = delete;

  // Where the infinite line through the start, along the direction, meets the circle: one
  // point for a tangent, else the nearer then the farther. A start inside the circle gives a
  // first point behind it. A start outside with the direction pointing away meets nothing.
  // The line's length is not used. False, and no points, when they do not meet.
  static bool IntersectCircle(const Line2& line, const Circle& circle, std::vector<engine::Vector2>& points);
  // The first of those points; false and the zero vector when they do not meet.
  static bool IntersectCircle(const Line2& line, const Circle& circle, engine::Vector2& point);
};

}  // namespace Utility::Collision
