#pragma once
#include <string>

namespace Battle {

// Marker of the argument records of timed action events; the display text serves logs and
// editor lists.
class IActionEventArgs {
 public:
  virtual ~IActionEventArgs() = default;
  virtual std::string ToString() const = 0;
};

}  // namespace Battle
