#pragma once
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

namespace BaseSystem::UI {

// A button that plays its curve forward while held and backward once let go, and raises
// onAnimationDone for an accepted click. An accepted release locks the object against
// repeated taps for half a second.
class AnimationButton : public engine::Button {
 public:
  class AnimationDoneEvent : public engine::UIEvent<> {};

  static constexpr float RELEASE_LOCK_TIME = 0.5F;

  engine::AnimationCurve animationCurve;

  AnimationDoneEvent& onAnimationDone() { return _onAnimationDone; }
  bool isPress() const { return _isPress; }
  bool isAnimating() const { return _isAnimating; }
  bool isInitialized() const { return _isInitialized; }
  bool isClicked() const { return _isClicked; }
  float time() const { return _time; }
  float totalTime() const { return _totalTime; }
  // The curve position: the clock while held, the mirrored clock while rising.
  float curveTime() const { return _isPress ? _time : _totalTime - _time; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    engine::Button::DescribeFields(f);
    f.Field("animationCurve", &AnimationButton::animationCurve);
    f.Field("onAnimationDone", &AnimationButton::_onAnimationDone);
  }

 protected:
  AnimationButton() = default;
  void OnEnable() override;
  void Update() override;

  // Runs once, on the first enable, before the curve's length is taken.
  virtual engine::Routine Initialize();
  // One animation step at curveTime().
  virtual void Process() {}
  virtual void OnPressed() {}
  virtual void OnTrigger() { _onAnimationDone.Invoke(); }

  // The clock restarts mirrored when the curve was still playing, so a reversal is seamless.
  void RestartClock() { _time = _isAnimating ? _totalTime - _time : 0; }

  float _time = 0;
  float _totalTime = 0;
  bool _isPress = false;
  bool _isAnimating = false;
  bool _isInitialized = false;
  bool _isClicked = false;

 private:
  engine::Routine InitializeOnce();

  AnimationDoneEvent _onAnimationDone;
  bool _initializeStarted = false;
};

}  // namespace BaseSystem::UI
