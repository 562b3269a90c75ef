#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/CompositeFormat.h"

namespace Kp {

// The library's error: ends the current operation and travels to the caller.
class KpException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raisers of the library's error.
class Error {
 public:
  [[noreturn]] static void Throw() { throw KpException(""); }
  [[noreturn]] static void Throw(std::string_view iMessage) { throw KpException(std::string(iMessage)); }
  // The message with its numbered placeholders ({0}, {1}, ...) filled with the arguments; a
  // message that cannot be formatted is raised as it stands.
  template <class... A>
  [[noreturn]] static void Throw(std::string_view iMessage, const A&... iArgs) {
    throw KpException(platform::text::FormatOrUnchanged(iMessage, iArgs...));
  }
};

}  // namespace Kp
