#include "sequencer/FDEBUG.h"

#include "engine/Debug.h"
#include "engine/World.h"

namespace sequencer {
namespace {

void Popup(std::string_view message, bool assert) {
  FDEBUG::PopupErrorCallback callback = FDEBUG::popupErrorCallback();
  if (callback) callback(std::string(message), assert);
}

}  // namespace

FDEBUG::PopupErrorCallback& FDEBUG::popupErrorCallback() {
  static PopupErrorCallback callback;
  static engine::ResetHookRegistration reset([] { callback = nullptr; });
  return callback;
}

void FDEBUG::LogError(std::string_view message) {
  engine::Debug::LogError(message);
  Popup(message, false);
}

void FDEBUG::Assert(bool condition, std::string_view message) {
  if (condition) return;
  engine::Debug::LogError(message);
  Popup(message, true);
}

}  // namespace sequencer
