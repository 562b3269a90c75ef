/*
 * Turns the axes as directions, so the transform's position plays no part; Normalize fixes
 * lengths, not the angles between axes.
 */
#include "chara/dynamics/Basis3.h"

namespace Corvel {

Basis3 Basis3::Transform(const engine::Transform& transform) const {
  return Basis3(transform.TransformDirection(right), transform.TransformDirection(up),
                transform.TransformDirection(forward));
}

void Basis3::Normalize() {
  right.Normalize();
  up.Normalize();
  forward.Normalize();
}

}  // namespace Corvel
