#pragma once
// A state nothing switches to.
#include "battle/flow/BattleStateBehaviour.h"

namespace Battle {

class BattleStateResult : public BattleStateBehaviour {};

}  // namespace Battle
