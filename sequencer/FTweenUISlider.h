#pragma once
#include "engine/ui/Slider.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Tweens the value of the slider on its own object; a result within the float tolerance of
// `to` is written as exactly `to`.
class FTweenUISlider : public FTween {
 public:
  float from = 1;
  float to = 1;
  bool initOnEnable = false;
  float defaultValue = 1;  // the slider's value when the tween started
  engine::Ref<engine::Slider> slider;

  // The slider's value; 0 and nothing without a slider.
  float value() const { return slider ? slider->Value() : 0.0F; }
  void SetValue(float v);

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("from", &FTweenUISlider::from);
    f.Field("to", &FTweenUISlider::to);
    f.Field("initOnEnable", &FTweenUISlider::initOnEnable);
    f.Field("defaultValue", &FTweenUISlider::defaultValue);
    f.Field("slider", &FTweenUISlider::slider);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnPlay() override;
  void OnUpdate() override;
};

}  // namespace sequencer
