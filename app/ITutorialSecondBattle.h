#pragma once

namespace app {

// The mission scene's launch of the tutorial's second battle, as the tutorial above the lobby
// sees it: the tutorial moves on to its second battle and reports the step. Installed through
// ServiceSlot while the tutorial manager exists.
class ITutorialSecondBattle {
 public:
  virtual ~ITutorialSecondBattle() = default;
  virtual void OnSecondBattleLaunched() = 0;
};

}  // namespace app
