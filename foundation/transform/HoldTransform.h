#pragma once
#include "engine/Behaviour.h"
#include "engine/math/MathJson.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace foundation {

// Pins chosen local values every frame (or every late frame): position, Euler angles, rotation
// and scale, in that order, so a held rotation wins over held angles.
class HoldTransform : public engine::Behaviour {
 public:
  bool _lateUpdate = false;
  bool _holdPosition = false;
  engine::Vector3 _afterPosition;
  bool _holdAngle = false;
  engine::Vector3 _afterAngle;
  bool _holdRotation = false;
  engine::Quaternion _afterRotation = engine::Quaternion::identity;
  bool _holdScale = false;
  engine::Vector3 _afterScale = engine::Vector3::one;

  static void DescribeFields(auto& f) {
    f.Field("_lateUpdate", &HoldTransform::_lateUpdate);
    f.Field("_holdPosition", &HoldTransform::_holdPosition);
    f.Field("_afterPosition", &HoldTransform::_afterPosition);
    f.Field("_holdAngle", &HoldTransform::_holdAngle);
    f.Field("_afterAngle", &HoldTransform::_afterAngle);
    f.Field("_holdRotation", &HoldTransform::_holdRotation);
    f.Field("_afterRotation", &HoldTransform::_afterRotation);
    f.Field("_holdScale", &HoldTransform::_holdScale);
    f.Field("_afterScale", &HoldTransform::_afterScale);
  }

 protected:
  void Update() override {
    if (!_lateUpdate) Hold();
  }
  void LateUpdate() override {
    if (_lateUpdate) Hold();
  }

 private:
  void Hold();
};

}  // namespace foundation
