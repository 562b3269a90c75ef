#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace BaseSystem::UI {

// Base of the press-animated buttons: plays its curve forward while pressed and back when
// released, and fires its trigger at a release that counts as a click. A 0.5 s input lock on
// the object stops a second trigger in quick succession. Subclasses supply the animation.
class AnimationButton : public engine::Selectable {
 public:
  class OnAnimationDoneEvent : public engine::UIEvent<engine::Object*> {
   public:
    engine::Ref<engine::Object> value;
  };

  bool isPress() const { return _isPress; }
  // Into the curve while going down, back towards its start while coming up.
  float curveTime() const { return _isPress ? _time : _totalTime - _time; }
  OnAnimationDoneEvent& onAnimationDone() { return onAnimationDone_; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsAnimating() const { return _isAnimating; }
  float time() const { return _time; }
  float totalTime() const { return _totalTime; }

  engine::AnimationCurve animationCurve;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    engine::Selectable::DescribeFields(f);
    f.Field("animationCurve", &AnimationButton::animationCurve);
    f.Field("onAnimationDone", &AnimationButton::onAnimationDone_);
  }

 protected:
  AnimationButton() = default;
  void OnEnable() override;
  void Update() override;

  // Runs once before the button is ready.
  virtual engine::Routine Initialize() = 0;
  // One animation step, every frame while animating.
  virtual void Process() = 0;
  virtual void OnPressed() {}
  virtual void FireTrigger();

 // The sinking and scaling buttons reset and hold their pose through these.
  float _time = 0;
  float _totalTime = 0;
  bool _isPress = false;
  bool _isAnimating = false;
  bool _isInitialized = false;

 private:
  static engine::Routine InitializeCore(engine::Ref<AnimationButton> self);
  void MirroredRestart();

  OnAnimationDoneEvent onAnimationDone_;
  engine::RoutineHandle initializing_;
};

}  // namespace BaseSystem::UI
