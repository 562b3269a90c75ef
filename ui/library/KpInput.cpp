/*
 * Answers key triggers, refusing all keys while the silencing counter is above zero.
 */
#include "ui/library/KpInput.h"

namespace Kp {

bool KpInput::IsTrgKey(engine::KeyCode iKeyCode) const {
  return mDisnableCount == 0 && engine::Input::GetKeyDown(iKeyCode);
}

ENGINE_REGISTER_TYPE(KpInput);

}  // namespace Kp
