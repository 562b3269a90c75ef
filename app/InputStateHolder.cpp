/*
 * Turns one scope into one change of the InputController counter, keeping the sign so that
 * disposal can undo exactly that.
 */
#include "app/InputStateHolder.h"

#include "app/InputController.h"

namespace app {

InputStateHolder::InputStateHolder(State state) : _add(state == State::Disable ? 1 : -1) {
  if (_add > 0) InputController::Disable();
  else InputController::Enable();
}

void InputStateHolder::Dispose() {
  if (_add > 0) InputController::Enable();
  else if (_add < 0) InputController::Disable();
  _add = 0;
}

}  // namespace app
