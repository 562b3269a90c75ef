#pragma once

namespace app {

// The static state of the battle presentation and HUD that the return to the title clears; the
// battle installs it into ServiceSlot<IBattleStaticState> once those screens exist.
class IBattleStaticState {
 public:
  virtual ~IBattleStaticState() = default;
  // WinAnimationUtility.ResetStatic: its state flag.
  virtual void ResetWinAnimationStatic() = 0;
  // ConfirmWindow.ResetStatic: its two values.
  virtual void ResetConfirmWindowStatic() = 0;
};

}  // namespace app
