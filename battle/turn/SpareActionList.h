#pragma once
// A list of actions to gather a plan in, whose room is kept from one turn to the next (see
// SpareList). A sequence's own list is one too: its room passes to a later turn's sequence.
#include "battle/actors/SpareList.h"
#include "battle/turn/TurnAction.h"

namespace Battle {

template <class Use>
using SpareActionList = SpareList<TurnActionList, Use>;

}  // namespace Battle
