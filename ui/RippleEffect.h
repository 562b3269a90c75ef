#pragma once
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace BaseSystem::UI::Effect {

// A touch ripple on a button: two circles grow from the centre while it is pressed and a third
// when it is released, clipped to the button. Raises its own click on every press.
class RippleEffect : public engine::UIBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr const char* TemplatePath = "UIRippleEffect";

  // Loads the shared ripple template once.
  static void Initialize();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  engine::UIEvent<>& onClick() { return onClick_; }
  bool isDone() const { return isDone_; }
  void SetIsDone(bool done) { isDone_ = done; }
  engine::SceneObject* ripple() const { return _ripple.Get(); }
  float diameter() const { return _diameter; }

  engine::Color _effectColor{1, 1, 1, 0.5F};
  float _spreadingTime = 0.4F;
  float _spreadingDelay = 0.1F;
  bool _isRectMask = true;

  static void DescribeFields(auto& f) {
    f.Field("_effectColor", &RippleEffect::_effectColor);
    f.Field("_spreadingTime", &RippleEffect::_spreadingTime);
    f.Field("_spreadingDelay", &RippleEffect::_spreadingDelay);
    f.Field("_isRectMask", &RippleEffect::_isRectMask);
    f.Field("onClick", &RippleEffect::onClick_);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  static engine::Routine SetUp(engine::Ref<RippleEffect> self);
  void MakeRipple();
  void StartPhase(bool press);
  void SizeCircle(int child, float time);

  engine::Ref<engine::SceneObject> _ripple;
  float _diameter = 0;
  float _time = -1;
  bool _isOn = false;
  bool _isReleased = false;
  engine::AnimationCurve _spreadingCurve = engine::AnimationCurve::Linear(0, 0, 0.4F, 1);
  engine::UIEvent<> onClick_;
  bool isDone_ = false;
};

}  // namespace BaseSystem::UI::Effect
