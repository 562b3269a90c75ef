#pragma once
#include "engine/math/MathJson.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Moves the object's local position along the Catmull-Rom curve through `from`, `c1`, `c2`
// and `to`. The curve parameter is the time line itself: `tweenType` plays no part.
class FTweenCatmullPosition : public FTween {
 public:
  engine::Vector3 from;
  engine::Vector3 c1;
  engine::Vector3 c2;
  engine::Vector3 to;
  engine::Vector3 defaultPosition;

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("from", &FTweenCatmullPosition::from);
    f.Field("c1", &FTweenCatmullPosition::c1);
    f.Field("c2", &FTweenCatmullPosition::c2);
    f.Field("to", &FTweenCatmullPosition::to);
    f.Field("defaultPosition", &FTweenCatmullPosition::defaultPosition);
  }

 protected:
  void OnPlay() override;
  void OnUpdate() override;
};

}  // namespace sequencer
