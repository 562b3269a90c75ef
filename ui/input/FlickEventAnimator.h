#pragma once
#include <optional>

#include "engine/Routine.h"
#include "engine/Transform.h"
#include "ui/gestures/FlickEventHandler.h"

namespace CustomEvent_Sample {

// Throws its object along the flick: the flick's length is covered in animationTime seconds.
class FlickEventAnimator : public Gestures::FlickEventHandler {
 public:
  // Moves a transform straight along a direction's angle.
  class SimpleAnimator {
   public:
    // Right 0, UpRight 45, ... DownRight 315 degrees; nothing for None.
    static std::optional<float> AngleOf(const Gestures::MoveDirection8& direction);
    // Ends at once for a direction without an angle.
    static engine::Routine Animate(engine::Ref<engine::Transform> target, Gestures::MoveDirection8 direction,
                                   float length, float time);
  };

  float animationTime = 1.0F;

  static void DescribeFields(auto& f) {
    Gestures::FlickEventHandler::DescribeFields(f);
    f.Field("animationTime", &FlickEventAnimator::animationTime);
  }

 protected:
  void OnFlick(Gestures::FlickEventData& data) override;
};

}  // namespace CustomEvent_Sample
