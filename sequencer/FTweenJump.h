#pragma once
#include "engine/math/MathJson.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Moves the object's local position from `from` to `to` along an arc `height` high at its
// middle; the arc is always a half sine of the time line, whatever `tweenType` eases.
class FTweenJump : public FTween {
 public:
  engine::Vector3 from = engine::Vector3::one;
  engine::Vector3 to = engine::Vector3::one;
  float height = 0;
  bool initOnEnable = false;
  engine::Vector3 defaultPosition = engine::Vector3::one;

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("from", &FTweenJump::from);
    f.Field("to", &FTweenJump::to);
    f.Field("height", &FTweenJump::height);
    f.Field("initOnEnable", &FTweenJump::initOnEnable);
    f.Field("defaultPosition", &FTweenJump::defaultPosition);
  }

 protected:
  void OnEnable() override;
  void OnPlay() override;
  void OnUpdate() override;
};

}  // namespace sequencer
