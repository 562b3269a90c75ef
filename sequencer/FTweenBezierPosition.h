#pragma once
#include "engine/math/MathJson.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Moves the object along the cubic Bezier curve from `from` through the handles `c1` and `c2`
// to `to`. The curve parameter is the time line itself: `tweenType` plays no part.
class FTweenBezierPosition : public FTween {
 public:
  engine::Vector3 from;
  engine::Vector3 c1;
  engine::Vector3 c2;
  engine::Vector3 to;
  bool initOnEnable = false;
  bool worldPosition = false;
  bool disableY = false;
  engine::Vector3 defaultPosition;

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("from", &FTweenBezierPosition::from);
    f.Field("c1", &FTweenBezierPosition::c1);
    f.Field("c2", &FTweenBezierPosition::c2);
    f.Field("to", &FTweenBezierPosition::to);
    f.Field("initOnEnable", &FTweenBezierPosition::initOnEnable);
    f.Field("worldPosition", &FTweenBezierPosition::worldPosition);
    f.Field("disableY", &FTweenBezierPosition::disableY);
    f.Field("defaultPosition", &FTweenBezierPosition::defaultPosition);
  }

 protected:
  void OnEnable() override;
  void OnPlay() override;
  void OnUpdate() override;

 private:
  engine::Vector3 Current();
  void Write(const engine::Vector3& p);
};

}  // namespace sequencer
