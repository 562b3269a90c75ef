#include "sequencer/FTweenUIColor.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace sequencer {

void FTweenUIColor::Awake() {
  if (!_playing) SetEnabled(false);
}

void FTweenUIColor::Play() {
  _elapsed = 0;
  _playing = true;
  if (duration <= 0) {
    // Nothing to animate: it ends where it would end a frame later.
    Finish();
    return;
  }
  Apply(0);
  SetEnabled(true);
}

void FTweenUIColor::Finish() {
  Apply(1);
  _playing = false;
  SetEnabled(false);
  if (onFinished) {
    auto callback = onFinished;
    callback(this);
  }
}

void FTweenUIColor::Stop() {
  _playing = false;
  SetEnabled(false);
}

void FTweenUIColor::Apply(float factor) {
  engine::Graphic* graphic = GetComponent<engine::Graphic>();
  if (!graphic) return;
  const float t = std::clamp(factor, 0.0F, 1.0F);
  graphic->SetColor(engine::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                                  from.a + (to.a - from.a) * t));
}

void FTweenUIColor::Update() {
  if (!_playing) {
    SetEnabled(false);
    return;
  }
  _elapsed += ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  if (duration > 0 && _elapsed < duration) {
    Apply(_elapsed / duration);
    return;
  }
  Finish();
}

ENGINE_REGISTER_TYPE(FTweenUIColor);

}  // namespace sequencer
