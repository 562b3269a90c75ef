/*
 * Forwards the horizontal helpers to the engine's XZ functions and derives each angle form from
 * its rotation counterpart, so a change to a rotation carries over to its angles.
 */
#include "battle/actors/ActorExtension.h"

#include "engine/math/VectorXZ.h"

namespace Battle::ActorExtension {

engine::Vector3 normalizedXZ(const engine::Vector3& v) { return engine::NormalizedXZ(v); }
float sqrMagnitudeXZ(const engine::Vector3& v) { return engine::SqrMagnitudeXZ(v); }
void LookAtXZ(engine::Transform& transform, const engine::Vector3& point) { engine::LookAtXZ(transform, point); }

engine::Quaternion CalcLookAtRotation(const engine::Vector3& from, const engine::Vector3& to,
                                      const engine::Vector3& up) {
  // The direction is target minus source: from (1, 0, 0) to (1, 0, 5) it is (0, 0, 5). Coinciding
  // points give the zero vector, which holds no direction to look in.
  return engine::Quaternion::LookRotation(to - from, up);
}
engine::Vector3 CalcLookAtAngle(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& up) {
  return CalcLookAtRotation(from, to, up).EulerAngles();
}
engine::Quaternion CalcLookAtRotationXZ(const engine::Vector3& from, const engine::Vector3& to,
                                        const engine::Vector3& up) {
  return engine::LookRotationXZ(from, to, up);
}
engine::Vector3 CalcLookAtAngleXZ(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& up) {
  return CalcLookAtRotationXZ(from, to, up).EulerAngles();
}

}  // namespace Battle::ActorExtension
