#pragma once
#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIEvent.h"

// Swipes and pinches read straight from the raw touches, in fractions of the screen size
// recorded at boot; it keeps working while input is blocked.
class TouchDetector : public engine::Behaviour {
 public:
  class RepeatEvent : public engine::UIEvent<float> {};

  RepeatEvent onPinchEvent;
  RepeatEvent onHorizontalSwipeEvent;
  RepeatEvent onVerticalSwipeEvent;

  // The screen position as a fraction of the boot-time screen size.
  static engine::Vector2 GetRatioPosition(const engine::Vector2& position);

  const engine::Vector2& prePosition() const { return prePosition_; }
  float preDistance() const { return preDistance_; }
  const engine::Vector2& t1RatioPosition() const { return t1RatioPosition_; }
  const engine::Vector2& t2RatioPosition() const { return t2RatioPosition_; }

  static void DescribeFields(auto& f) {
    f.Field("onPinchEvent", &TouchDetector::onPinchEvent);
    f.Field("onHorizontalSwipeEvent", &TouchDetector::onHorizontalSwipeEvent);
    f.Field("onVerticalSwipeEvent", &TouchDetector::onVerticalSwipeEvent);
  }

 protected:
  void Update() override;

 private:
  engine::Vector2 prePosition_;
  float preDistance_ = 0;
  engine::Vector2 t1RatioPosition_;
  engine::Vector2 t2RatioPosition_;
};
