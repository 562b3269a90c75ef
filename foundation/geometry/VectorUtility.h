#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Utility {

class VectorUtility {
 public:
  VectorUtility() = delete;

  // The rotation whose forward axis points from `from` to `to`; identity when they coincide.
  static engine::Quaternion CalcLookAtRotation(const engine::Vector3& from, const engine::Vector3& to,
                                               const engine::Vector3& up = engine::Vector3::up);
  // The same about the vertical axis only: the height difference is ignored.
  static engine::Quaternion CalcLookAtRotationY(const engine::Vector3& from, const engine::Vector3& to,
                                                const engine::Vector3& up = engine::Vector3::up);
  static float sqrMagnitudeXZ(const engine::Vector3& vec) { return vec.x * vec.x + vec.z * vec.z; }
};

}  // namespace Utility
