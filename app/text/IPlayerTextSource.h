#pragma once
#include <optional>
#include <string>

namespace app {

// What names read of the signed-in player.
class IPlayerTextSource {
 public:
  virtual ~IPlayerTextSource() = default;
  // The player's own name; nothing before login.
  virtual std::optional<std::string> Name() const = 0;
  // The server's tutorial-done flag of the player; false before login.
  virtual bool IsTutorialDone() const = 0;
};

}  // namespace app
