#pragma once

namespace app {

// What input handling needs of the signed-in player's state (the server client's player
// record): whether the server marks the tutorial as done. Installed through ServiceSlot.
class ISignedInPlayer {
 public:
  virtual ~ISignedInPlayer() = default;
  // False before login and while no private player record is held.
  virtual bool isTutorialDone() const = 0;
};

}  // namespace app
