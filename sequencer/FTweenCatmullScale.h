#pragma once
#include "engine/math/MathJson.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Scales the object along the Catmull-Rom curve through `from`, `c0` and `to`. The curve
// parameter is the time line itself. No component is written below kMinScale.
class FTweenCatmullScale : public FTween {
 public:
  engine::Vector3 from = engine::Vector3::one;
  engine::Vector3 c0 = engine::Vector3::one;
  engine::Vector3 to = engine::Vector3::one;
  engine::Vector3 defaultScale = engine::Vector3::one;

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("from", &FTweenCatmullScale::from);
    f.Field("c0", &FTweenCatmullScale::c0);
    f.Field("to", &FTweenCatmullScale::to);
    f.Field("defaultScale", &FTweenCatmullScale::defaultScale);
  }

 protected:
  void OnPlay() override;
  void OnUpdate() override;
};

}  // namespace sequencer
