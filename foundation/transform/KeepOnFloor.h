#pragma once
#include "engine/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace foundation {

// Keeps the world height and orientation the object had when it started; x and z move freely.
class KeepOnFloor : public engine::Behaviour {
 public:
  const engine::Vector3& originalPosition() const { return originalPosition_; }
  const engine::Quaternion& originalRotation() const { return originalRotation_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 originalPosition_;
  engine::Quaternion originalRotation_ = engine::Quaternion::identity;
};

}  // namespace foundation
