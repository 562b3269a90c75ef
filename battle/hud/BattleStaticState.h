#pragma once
// What the return to the title clears of the battle interface: the confirm windows' skip-all
// switch and open count, and the win animation's playing flag.
#include "app/IBattleStaticState.h"

namespace Battle::Hud {

class BattleStaticState : public app::IBattleStaticState {
 public:
  void ResetWinAnimationStatic() override;
  void ResetConfirmWindowStatic() override;

  static void Install();
};

}  // namespace Battle::Hud
