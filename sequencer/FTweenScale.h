#pragma once
#include "engine/math/MathJson.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Scales the object from `from` to `to`, eased by `tweenType`. No component is written below
// kMinScale, so a scale never reaches zero or mirrors.
class FTweenScale : public FTween {
 public:
  static constexpr float kMinScale = 0.00001F;

  engine::Vector3 from = engine::Vector3::one;
  engine::Vector3 to = engine::Vector3::one;
  bool initOnEnable = false;
  engine::Vector3 defaultScale = engine::Vector3::one;

  // Each component raised to at least kMinScale.
  static engine::Vector3 Floored(const engine::Vector3& s);

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("from", &FTweenScale::from);
    f.Field("to", &FTweenScale::to);
    f.Field("initOnEnable", &FTweenScale::initOnEnable);
    f.Field("defaultScale", &FTweenScale::defaultScale);
  }

 protected:
  void OnEnable() override;
  void OnPlay() override;
  void OnUpdate() override;
};

}  // namespace sequencer
