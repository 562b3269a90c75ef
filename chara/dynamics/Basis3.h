#pragma once
// Three axes of a frame, carried between spaces as directions.
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class Basis3 {
 public:
  engine::Vector3 right = engine::Vector3::right;
  engine::Vector3 up = engine::Vector3::up;
  engine::Vector3 forward = engine::Vector3::forward;

  Basis3() = default;
  Basis3(const engine::Vector3& right, const engine::Vector3& up, const engine::Vector3& forward)
      : right(right), up(up), forward(forward) {}
  // The transform's world axes.
  explicit Basis3(const engine::Transform& transform)
      : right(transform.Right()), up(transform.Up()), forward(transform.Forward()) {}

  // These axes taken as the transform's local directions, turned into world space.
  Basis3 Transform(const engine::Transform& transform) const;
  void Normalize();
};

}  // namespace Corvel
