#include "engine/input/Input.h"

#include "engine/World.h"

namespace engine {
namespace {
struct InputState {
  bool multiTouch = true;
};
InputState& S() {
  static InputState state;
  static ResetHookRegistration reset([] { state = InputState{}; });
  return state;
}
}  // namespace

bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

}  // namespace engine
