/*
 * Solves the quadratic for the distances t along the line at which it crosses the circle; the
 * one-point overload runs the list overload and keeps its first point.
 */
#include "foundation/geometry/Line2Extensions.h"

#include <cmath>

namespace Utility::Collision {

bool Line2Extensions::IntersectCircle(const Line2& line, const Circle& circle, std::vector<engine::Vector2>& points) {
  points.clear();
  const engine::Vector2 m = line.position() - circle.position();
  const float b = engine::Vector2::Dot(m, line.direction());
  // Positive for a start outside the circle, zero on it, negative inside.
  const float c = engine::Vector2::Dot(m, m) - circle.radius() * circle.radius();
  if (c > 0 && b > 0) return false;
  const float disc = b * b - c;
  if (disc < 0) return false;
  const float root = std::sqrt(disc);
  // Start (-3, 0), direction (1, 0), radius 1 at the origin: b = -3, c = 8, disc = 1, so t is 2,
  // then 4.
  const float t0 = -b - root;
  points.push_back(line.position() + t0 * line.direction());
  if (disc != 0) {
    const float t1 = root - b;
    points.push_back(line.position() + t1 * line.direction());
  }
  return true;
}

bool Line2Extensions::IntersectCircle(const Line2& line, const Circle& circle, engine::Vector2& point) {
  std::vector<engine::Vector2> points;
  if (!IntersectCircle(line, circle, points)) {
    point = engine::Vector2::zero;
    return false;
  }
  point = points.front();
  return true;
}

}  // namespace Utility::Collision
