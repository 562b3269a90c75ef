#pragma once
#include "foundation/behaviours/CachedBehaviour.h"
#include "foundation/geometry/XYZFlags.h"

namespace Utility {

// Copies another transform's local values each late frame: chosen position axes, rotation and
// scale, or their negation, inverse and reciprocal (which win over the plain copies).
class MimicTransform : public foundation::CachedBehaviour {
 public:
  engine::Ref<engine::Transform> _target;
  XYZFlags _mimicPosition = XYZFlags::None;
  bool _mimicRotation = false;
  bool _mimicScale = false;
  bool _subPosition = false;
  bool _inverseRotation = false;
  bool _inverseScale = false;

  static void DescribeFields(auto& f) {
    f.Field("_target", &MimicTransform::_target);
    f.Field("_mimicPosition", &MimicTransform::_mimicPosition);
    f.Field("_mimicRotation", &MimicTransform::_mimicRotation);
    f.Field("_mimicScale", &MimicTransform::_mimicScale);
    f.Field("_subPosition", &MimicTransform::_subPosition);
    f.Field("_inverseRotation", &MimicTransform::_inverseRotation);
    f.Field("_inverseScale", &MimicTransform::_inverseScale);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace Utility
