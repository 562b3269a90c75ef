/*
 * Drives a graphic's colour from a running timer, and switches itself off when the object has no
 * graphic.
 */
#include "ui/ColorLerp.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace BaseSystem::UI {

void ColorLerp::Awake() {
  _graphic = GetComponent<engine::Graphic>();
  if (!_graphic) SetEnabled(false);
}

void ColorLerp::Update() {
  engine::Graphic* graphic = _graphic.Get();
  if (!graphic) return;
  float t;
  if (!_REVERSAL) {
    t = _time / _TIME;
  } else {
    float half = _TIME / 2;
    // With `_TIME` 2, times 0.5, 1 and 1.5 give 0.5, 1 and 0.5.
    t = _time <= half ? _time / half : (_TIME - _time) / half;
  }
  graphic->SetColor(engine::Color::Lerp(_FROM, _TO, t));
  _time += engine::Time::DeltaTime();
  if (_time > _TIME) _time -= _TIME;
}

ENGINE_REGISTER_TYPE(ColorLerp);

}  // namespace BaseSystem::UI
