#pragma once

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
};

}  // namespace OutGame
