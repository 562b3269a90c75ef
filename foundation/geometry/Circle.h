#pragma once
#include "engine/math/Vector2.h"

namespace Utility::Collision {

// A circle in the plane. Reads as its centre where a point is wanted.
class Circle {
 public:
  Circle(const engine::Vector2& position, float radius) : position_(position), radius_(radius) {}
  Circle(float x, float y, float radius) : position_(x, y), radius_(radius) {}

  const engine::Vector2& position() const { return position_; }
  float radius() const { return radius_; }

  operator engine::Vector2() const { return position_; }  // NOLINT: converts like a point

 private:
  engine::Vector2 position_;
  float radius_;
};

}  // namespace Utility::Collision
