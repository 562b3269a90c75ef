/*
 * Holds the flow at a prompt until the player taps, then plays a closing state and runs a one-shot
 * callback. Enable arms the prompt through _tapWait. Update and the button listener both test that
 * flag, and the first to see a tap clears it in Tapped. EndRoutine then waits out the animation
 * and hands control back through the callback.
 */
#include "outgame/basecamp/LoginBonusTapWait.h"

#include <utility>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "engine/input/Input.h"
#include "engine/SceneObject.h"

namespace OutGame {

void LoginBonusTapWait::Awake() {
  // Without states of the template's own, the prompt loops and "Tapped" lasts 0.3 s.
  if (engine::Animator* animator = _ANIMATOR.Get(); animator && !animator->GetRuntimeAnimatorController()) {
    _controller = std::make_unique<engine::RuntimeAnimatorController>("LoginBonusTapWait");
    _controller->AddState({"Idle", 1, true, 1, {}});
    _controller->AddState({STATE_WAIT, 1, true, 1, {}});
    _controller->AddState({STATE_TAPPED, 0.3F, false, 1, {}});
    animator->SetRuntimeAnimatorController(_controller.get());
  }
  if (_BUTTON) {
    engine::Ref<LoginBonusTapWait> self(this);
    _BUTTON->onClick().AddListener([self] {
      if (self) self->OnClickButton();
    });
  }
}

void LoginBonusTapWait::Enable(std::function<void()> endCallback) {
  if (_ANIMATOR) _ANIMATOR->Play(STATE_WAIT);
  _callback = std::move(endCallback);
  _tapWait = true;
}

void LoginBonusTapWait::Update() {
  if (!_tapWait) return;
  if (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
    Tapped();
    if (auto* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE(TAP_SE, static_cast<int>(Sound::PlayerID::SE2), true);
  }
}

void LoginBonusTapWait::OnClickButton() {
  if (_tapWait) Tapped();
}

void LoginBonusTapWait::Tapped() {
  // Cleared before the routine starts, so a touch and a button click from the same tap start one
  // EndRoutine, not two.
  _tapWait = false;
  StartRoutine(EndRoutine(engine::Ref<LoginBonusTapWait>(this)));
}

engine::Routine LoginBonusTapWait::EndRoutine(engine::Ref<LoginBonusTapWait> self) {
  if (self->_ANIMATOR) self->_ANIMATOR->Play(STATE_TAPPED);
  // Without an animator the loop ends at once and the callback runs without a pause.
  while (self && self->_ANIMATOR && self->_ANIMATOR->GetCurrentAnimatorStateInfo(0).normalizedTime < 1)
    co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  // Moved out and cleared first, because the callback may destroy this component or call Enable
  // again with a new one.
  auto callback = std::move(self->_callback);
  self->_callback = nullptr;
  if (callback) callback();
}

ENGINE_REGISTER_TYPE(LoginBonusTapWait);

}  // namespace OutGame
