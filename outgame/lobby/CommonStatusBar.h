#pragma once
#include "app/ICommonStatusBar.h"
#include "net/services/ICommonHeader.h"

namespace OutGame {

// The lobby's two status bars, the header and the footer, as one: made once at the end of
// start-up under the lobby canvas, then faded in and out together by the lobby scenes.
class CommonStatusBar {
 public:
  // Header, footer, the overlay dialog parent and the touch blocker, each made only when
  // missing, in that sibling order.
  static void Create();
  // Each on a bar that exists.
  static void FadeIn();
  static void FadeOut();

  // Puts the bars into the application's and the server client's service slots, unless
  // something is installed there already.
  static void Install();
};

// The bars as start-up and the tutorial reach them.
class CommonStatusBarService : public app::ICommonStatusBar {
 public:
  void Create() override { CommonStatusBar::Create(); }
  void SetPlayerFace() override;
};

// The header as the server client reaches it when a stamina record arrives.
class CommonHeaderService : public Ostrel::Network::Services::ICommonHeader {
 public:
  void NotifyStaminaRecovery(const Ostrel::Network::Models::EntityUserCost& cost) override;
};

}  // namespace OutGame
