#pragma once
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A bar that shows a value between a minimum and a maximum. The value always lies within
// them (a bound moved past it pulls it along); whole numbers round it to the nearest integer.
// The fill's own placement is not modelled: NormalizedValue is what it would show.
class Slider : public UIBehaviour {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  class SliderEvent : public UIEvent<float> {};

  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect) { fillRect_ = rect; }
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d; }

  float MinValue() const { return minValue_; }
  void SetMinValue(float value);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);

  // Clamped to the bounds (crossed bounds: the minimum); raises onValueChanged
  // when the value changes.
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // Where the value lies between minimum and maximum, 0 to 1; 0 when they are equal.
  float NormalizedValue() const;
  void SetNormalizedValue(float value);

  SliderEvent& onValueChanged() { return onValueChanged_; }

  static void DescribeFields(auto& f) {
    f.Field("fillRect", &Slider::fillRect_);
    f.Field("direction", &Slider::direction_);
    f.Field("minValue", &Slider::minValue_);
    f.Field("maxValue", &Slider::maxValue_);
    f.Field("wholeNumbers", &Slider::wholeNumbers_);
    f.Field("value", &Slider::value_);
    f.Field("onValueChanged", &Slider::onValueChanged_);
  }

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);

  Ref<RectTransform> fillRect_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  SliderEvent onValueChanged_;
};

}  // namespace engine
