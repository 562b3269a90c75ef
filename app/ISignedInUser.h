#pragma once
#include <optional>
#include <string>

namespace app {

// What the outside-service wrappers need of the sign-in (the server client's login state and
// the user record). Installed through ServiceSlot.
class ISignedInUser {
 public:
  virtual ~ISignedInUser() = default;
  // The user record's user id while the player is signed in; none otherwise.
  virtual std::optional<std::string> signedInUserId() const = 0;
};

}  // namespace app
