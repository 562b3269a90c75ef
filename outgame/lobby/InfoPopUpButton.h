#pragma once
#include "engine/Behaviour.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace OutGame {

// A toggle-look button: a press sinks it onto its drop shadow and darkens it to half
// brightness over EFFECT_TIME; the next press (or TurnOff) lifts it again.
class InfoPopUpButton : public engine::Behaviour {
 public:
  static constexpr float EFFECT_TIME = 0.2F;

  // Bound to the button.
  void OnClick();
  void TurnOff();

  bool isOn() const { return _isOn; }
  float time() const { return _time; }
  const engine::Vector2& restPosition() const { return _position; }
  const engine::Vector2& shadowDistance() const { return _shadowDistance; }
  const engine::Color& restColor() const { return _color; }

  static void DescribeFields(auto&) {}

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::AnimationCurve _curve;
  engine::Vector2 _position;
  engine::Vector2 _shadowDistance;
  engine::Color _color{1, 1, 1, 1};
  float _time = -1;
  bool _isOn = false;
};

}  // namespace OutGame
