#pragma once
// One angle range of a spring bone, measured in its pivot's frame, with the angular spring
// that pulls the bone back towards angle 0.
#include "engine/math/Vector3.h"

namespace Corvel {

class AngleLimits {
 public:
  bool active = false;
  float min = 0;  // degrees
  float max = 0;  // degrees

  static engine::Vector3 GetAngleVector(const engine::Vector3& sideVector, const engine::Vector3& forwardVector,
                                        float degrees);
  void CopyTo(AngleLimits& target) const;
  // Springs the vector's angle in the side/forward plane towards 0 and clamps it to the range;
  // the length and the part along basisUp stay. Whether the range clamped.
  bool ConstrainVector(const engine::Vector3& basisSide, const engine::Vector3& basisUp,
                       const engine::Vector3& basisForward, float springStrength, float deltaTime,
                       engine::Vector3& vector) const;
  // 0..1: how much room the range leaves around the vector's angle.
  float GetLimitRatio(const engine::Vector3& basisSide, const engine::Vector3& basisUp, bool isFacingBackwards,
                      const engine::Vector3& originToTip) const;

  static void DescribeFields(auto& f) {
    f.Field("active", &AngleLimits::active);
    f.Field("min", &AngleLimits::min);
    f.Field("max", &AngleLimits::max);
  }
};

}  // namespace Corvel
