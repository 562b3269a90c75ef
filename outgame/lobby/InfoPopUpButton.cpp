/*
 * Drives a toggle button's press look. Awake builds the easing curve and binds the click, and
 * Start captures the shadow offset, sunk position and colour that Update works from. OnClick and
 * TurnOff set the state and restart the countdown in _time; Update then moves shadow, position and
 * colour together until the countdown falls below zero.
 */
#include "outgame/lobby/InfoPopUpButton.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "outgame/lobby/InfoPopUpWindow.h"
#include "engine/SceneObject.h"

namespace OutGame {

void InfoPopUpButton::Awake() {
  _curve = engine::AnimationCurve::EaseInOut(0, 0, EFFECT_TIME, 1);
  if (auto* button = GetComponent<engine::Button>()) {
    engine::Ref<InfoPopUpButton> self(this);
    button->onClick().AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void InfoPopUpButton::Start() {
  const engine::Vector3& local = GetSceneObject()->GetTransform()->LocalPosition();
  const auto* shadow = GetComponent<engine::Shadow>();
  const engine::Vector2 offset = shadow ? shadow->EffectDistance() : engine::Vector2{};
  // The sunk position, not the lifted one: Update subtracts the current offset from it. With local
  // x 10 and offset 4 it holds 14, and a full lift gives 10 again.
  _position = engine::Vector2{local.x + offset.x, local.y + offset.y};
  _shadowDistance = offset;
  if (const auto* image = GetComponent<engine::Image>()) _color = image->GetColor();
}

void InfoPopUpButton::OnClick() {
  _isOn = !_isOn;
  _time = EFFECT_TIME;
  (void)InfoPopUpWindow::IsExist();
}

void InfoPopUpButton::TurnOff() {
  _time = EFFECT_TIME;
  _isOn = false;
}

void InfoPopUpButton::Update() {
  if (_time < 0) return;
  // The factor is 1 when lifted and 0 when sunk. Turning on, _time runs from 0.2 down, so it
  // falls; turning off mirrors the time and it rises.
  const float a = _curve.Evaluate(_isOn ? _time : EFFECT_TIME - _time);
  const engine::Vector2 offset{_shadowDistance.x * a, _shadowDistance.y * a};
  if (auto* shadow = GetComponent<engine::Shadow>()) shadow->SetEffectDistance(offset);
  engine::Transform* transform = GetSceneObject()->GetTransform();
  const float z = transform->LocalPosition().z;
  transform->SetLocalPosition(engine::Vector3{_position.x - offset.x, _position.y - offset.y, z});
  if (auto* image = GetComponent<engine::Image>()) {
    const float g = (a + 1) / 2;
    image->SetColor(engine::Color{_color.r * g, _color.g * g, _color.b * g, _color.a});
  }
  _time -= engine::Time::DeltaTime();
}

ENGINE_REGISTER_TYPE(InfoPopUpButton);

}  // namespace OutGame
