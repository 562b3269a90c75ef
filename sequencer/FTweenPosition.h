#pragma once
#include "engine/math/MathJson.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Moves the object along a straight line from `from` to `to`, eased by `tweenType`, in local
// or world space.
class FTweenPosition : public FTween {
 public:
  engine::Vector3 from;
  engine::Vector3 to;
  // Place the object at `from` when enabled.
  bool initOnEnable = false;
  // The line turns with the object's own local rotation.
  bool relativeRotation = false;
  bool worldPosition = false;
  // Move only in x and z; the height stays where it is.
  bool disableY = false;
  engine::Vector3 defaultPosition;  // where the object stood when the tween started

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("from", &FTweenPosition::from);
    f.Field("to", &FTweenPosition::to);
    f.Field("initOnEnable", &FTweenPosition::initOnEnable);
    f.Field("relativeRotation", &FTweenPosition::relativeRotation);
    f.Field("worldPosition", &FTweenPosition::worldPosition);
    f.Field("disableY", &FTweenPosition::disableY);
    f.Field("defaultPosition", &FTweenPosition::defaultPosition);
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
