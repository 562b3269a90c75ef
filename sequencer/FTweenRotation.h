#pragma once
#include "engine/math/MathJson.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Turns the object's local rotation through the Euler angles (degrees) from `from` to `to`.
// The angles tween as plain numbers, never wrapped: 350 to 10 turns 340 degrees back.
class FTweenRotation : public FTween {
 public:
  engine::Vector3 from;
  engine::Vector3 to;
  bool initOnEnable = false;
  engine::Vector3 defaultRotation;  // Euler angles at the start

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("from", &FTweenRotation::from);
    f.Field("to", &FTweenRotation::to);
    f.Field("initOnEnable", &FTweenRotation::initOnEnable);
    f.Field("defaultRotation", &FTweenRotation::defaultRotation);
  }

 protected:
  void OnEnable() override;
  void OnPlay() override;
  void OnUpdate() override;
};

}  // namespace sequencer
