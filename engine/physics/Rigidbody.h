/*
 * Holds a body's velocities, mass and kinematic flag as plain values that setters store unchecked,
 * so any range limit is up to the caller.
 */
#pragma once
#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Physics body state; nothing simulates it, the game reads and writes it.
class Rigidbody : public Component {
 public:
  const Vector3& Velocity() const { return velocity_; }
  void SetVelocity(const Vector3& v) { velocity_ = v; }
  const Vector3& AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vector3& v) { angularVelocity_ = v; }
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k) { isKinematic_ = k; }
  float Mass() const { return mass_; }
  void SetMass(float m) { mass_ = m; }

  // Both velocities are left out, so code that works through the described fields does not see
  // them, and a new body starts with them at zero.
  static void DescribeFields(auto& f) {
    f.Field("isKinematic", &Rigidbody::isKinematic_);
    f.Field("mass", &Rigidbody::mass_);
  }

 private:
  Vector3 velocity_ = Vector3::zero;
  Vector3 angularVelocity_ = Vector3::zero;
  bool isKinematic_ = false;
  float mass_ = 1;
};

}  // namespace engine
