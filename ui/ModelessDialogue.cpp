/*
 * Polls input or a timer until the dialogue decides to close, then leaves the rest to the panel's
 * close animation.
 */
#include "ui/ModelessDialogue.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

namespace BaseSystem::UI {
namespace {

bool AnyInputHeld() {
  using engine::Input;
  return Input::AnyKey() || Input::GetMouseButton(0) || Input::GetMouseButton(1) || Input::GetMouseButton(2) ||
         Input::TouchCount() > 0;
}

}  // namespace

bool ModelessDialogue::Process() {
  if (!_closing) {
    _closing = AnyInputHeld();
    if (_LIFETIME > 0) {
      // A timed dialogue ignores input.
      _elapsedTime += engine::Time::DeltaTime();
      _closing = _elapsedTime >= _LIFETIME;
    }
    if (_closing) {
      if (_onClosing) _onClosing();
      Close();
    }
  }
  bool zooming = ZoomInPanel::Process();
  // Without the second test, a panel resting after its opening zoom would count as finished before
  // it had closed.
  return zooming || !_closing;
}

ENGINE_REGISTER_TYPE(ModelessDialogue);

}  // namespace BaseSystem::UI
