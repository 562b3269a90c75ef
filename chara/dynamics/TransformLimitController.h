#pragma once
// Keeps chosen bones inside per-axis rotation ranges. Angles use the limit convention: for a
// local rotation Rz(z) * Ry(y) * Rx(x) about the parent's axes, each angle wrapped into
// (-180, 180], the limit angles are (-x, -y, -z).
#include <memory>
#include <vector>

#include "chara/dynamics/IConstraint.h"
#include "chara/dynamics/RecordList.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class TransformLimitController : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.TransformLimitController";

  class TransformLimits : public IConstraint {
   public:
    engine::Ref<engine::Transform> target;
    bool enableRotXMin = false;
    bool enableRotYMin = false;
    bool enableRotZMin = false;
    engine::Vector3 rotMin;
    bool enableRotXMax = false;
    bool enableRotYMax = false;
    bool enableRotZMax = false;
    engine::Vector3 rotMax;
    // The bone's angles as last measured, before clamping.
    engine::Vector3 eulerXYZ;

    static void VisitFields(auto& self, auto&& field) {
      field("target", self.target);
      field("enableRotXMin", self.enableRotXMin);
      field("enableRotYMin", self.enableRotYMin);
      field("enableRotZMin", self.enableRotZMin);
      field("rotMin", self.rotMin);
      field("enableRotXMax", self.enableRotXMax);
      field("enableRotYMax", self.enableRotYMax);
      field("enableRotZMax", self.enableRotZMax);
      field("rotMax", self.rotMax);
    }

    void Apply() override;
    engine::Transform* GetConstrainedObject() override { return target.Get(); }
    std::vector<engine::Transform*> FindDependencies() override { return {}; }
  };

  // Shared with the constraint controller's list.
  SharedRecordList<TransformLimits> limits;

  static void DescribeFields(auto& f) { f.Field("limits", &TransformLimitController::limits); }

  void Apply();

  // Degrees about X, Y and Z of q = Rz(z) * Ry(y) * Rx(x).
  static engine::Vector3 QuaternionToEulerXYZ(const engine::Quaternion& q);
  // For q = Rx(a) * Ry(b) * Rz(c): (c, b, a).
  static engine::Vector3 QuaternionToEulerXYZ2(const engine::Quaternion& q);
  static engine::Vector3 ThreeAxisRotation(float r11, float r12, float r21, float r31, float r32);
  // Wraps into (-180, 180] and negates, in place.
  static void FixAngle(float& angle);
};

}  // namespace Corvel
