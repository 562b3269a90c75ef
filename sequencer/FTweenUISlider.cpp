/*
 * Eases the value of the slider found on its own object at Awake, doing nothing when there is
 * none.
 */
#include "sequencer/FTweenUISlider.h"

#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace sequencer {

void FTweenUISlider::SetValue(float v) {
  if (slider) slider->SetValue(v);
}

void FTweenUISlider::Awake() { slider = GetComponent<engine::Slider>(); }

void FTweenUISlider::OnEnable() {
  FTween::OnEnable();
  if (initOnEnable) SetValue(defaultValue);
}

// Each play saves the slider's current value, which a later enable with initOnEnable writes back.
void FTweenUISlider::OnPlay() { defaultValue = value(); }

void FTweenUISlider::OnUpdate() {
  float v = FMath::Tween(tweenType, from, to, timeLine);
  if (engine::Mathf::Approximately(v, to)) v = to;
  SetValue(v);
}

ENGINE_REGISTER_TYPE(FTweenUISlider);

}  // namespace sequencer
