/*
 * Builds look-at rotations from the difference of two points.
 */
#include "foundation/geometry/VectorUtility.h"

namespace Utility {

engine::Quaternion VectorUtility::CalcLookAtRotation(const engine::Vector3& from, const engine::Vector3& to,
                                                     const engine::Vector3& up) {
  return engine::Quaternion::LookRotation(to - from, up);
}

engine::Quaternion VectorUtility::CalcLookAtRotationY(const engine::Vector3& from, const engine::Vector3& to,
                                                      const engine::Vector3& up) {
  engine::Vector3 direction = to - from;
  // From the origin to (3, 5, 4) this looks along (3, 0, 4). Points that differ in height alone
  // leave a zero direction, as coinciding points do.
  direction.y = 0;
  return engine::Quaternion::LookRotation(direction, up);
}

}  // namespace Utility
