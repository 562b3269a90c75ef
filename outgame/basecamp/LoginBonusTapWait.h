#pragma once
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/ui/Button.h"

namespace OutGame {

// The login bonus's tap prompt: waits for a touch (or its full-size button), plays "Tapped"
// and then runs the callback it was enabled with.
class LoginBonusTapWait : public engine::Behaviour {
 public:
  static constexpr const char* STATE_WAIT = "TapWait";
  static constexpr const char* STATE_TAPPED = "Tapped";
  static constexpr const char* TAP_SE = "SE_SYS_CANCEL2";

  void Enable(std::function<void()> endCallback);
  // Bound to the prompt's button.
  void OnClickButton();

  bool tapWait() const { return _tapWait; }
  engine::Button* button() const { return _BUTTON.Get(); }
  engine::Animator* animator() const { return _ANIMATOR.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_ANIMATOR", &LoginBonusTapWait::_ANIMATOR);
    f.Field("_BUTTON", &LoginBonusTapWait::_BUTTON);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  static engine::Routine EndRoutine(engine::Ref<LoginBonusTapWait> self);
  void Tapped();

  engine::Ref<engine::Animator> _ANIMATOR;
  engine::Ref<engine::Button> _BUTTON;
  std::function<void()> _callback;
  bool _tapWait = false;
  std::unique_ptr<engine::RuntimeAnimatorController> _controller;
};

}  // namespace OutGame
