#pragma once
#include "engine/math/Vector2.h"

namespace Utility::Collision {

// A ray in the plane: start point, unit direction (zero for no direction) and length.
// Reads as its start point where a point is wanted.
class Line2 {
 public:
  Line2(const engine::Vector2& position, const engine::Vector2& direction, float length)
      : position_(position), direction_(direction.Normalized()), length_(length) {}
  // From the start point towards the target, as long as the distance between them.
  Line2(const engine::Vector2& position, const engine::Vector2& target)
      : position_(position),
        direction_((target - position).Normalized()),
        length_(engine::Vector2::Distance(position, target)) {}

  const engine::Vector2& position() const { return position_; }
  const engine::Vector2& direction() const { return direction_; }
  float length() const { return length_; }

  operator engine::Vector2() const { return position_; }  // NOLINT: converts like a point

 private:
  engine::Vector2 position_;
  engine::Vector2 direction_;
  float length_;
};

}  // namespace Utility::Collision
