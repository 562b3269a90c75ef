/*
 * Binds the generic state behaviour to BattleState for the battle's states.
 */
#pragma once
#include "battle/flow/BattleState.h"
#include "battle/flow/StateBehaviour.h"

namespace Battle {

class BattleStateBehaviour : public StateBehaviour<BattleState> {};

}  // namespace Battle
