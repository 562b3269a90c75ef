#pragma once

namespace app {

// The lobby's header and footer as the start-up routine and the tutorial reach them; the lobby
// installs it into ServiceSlot<ICommonStatusBar> once its header and footer exist.
class ICommonStatusBar {
 public:
  virtual ~ICommonStatusBar() = default;
  // Creates the header and footer when missing, the overlay dialog parent and the touch blocker.
  virtual void Create() = 0;
  // Shows the player face matching the signed-in player's gender on the header.
  virtual void SetPlayerFace() = 0;
};

}  // namespace app
