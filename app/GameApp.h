#pragma once

namespace app {

// The readiness facade that screens poll.
class GameApp {
 public:
  // False while no start-up is installed (IStartupReadiness).
  static bool isReady();
  // The last start-up run ended on a connection error; a world reset clears it.
  static bool isErrorOccured;
};

}  // namespace app
