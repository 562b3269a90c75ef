#pragma once
// Opens play: moves on to Main at once and, in the tutorial, starts its events.
#include "battle/flow/BattleStateBehaviour.h"

namespace Battle {

class BattleStateStart : public BattleStateBehaviour {
 public:
  void OnStateEnter() override;
};

}  // namespace Battle
