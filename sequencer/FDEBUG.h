#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace sequencer {

// The logging front end: errors and failed assertions go to the log and to the error pop-up
// that the game manager installs.
class FDEBUG {
 public:
  using PopupErrorCallback = std::function<void(const std::string& message, bool assert)>;
  // Empty until the game manager installs its pop-up; a world reset empties it.
  static PopupErrorCallback& popupErrorCallback();

  static void LogError(std::string_view message);
  // Nothing when the condition holds.
  static void Assert(bool condition, std::string_view message);
};

}  // namespace sequencer
