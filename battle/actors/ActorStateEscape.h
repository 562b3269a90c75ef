#pragma once
// Running away: nothing happens in it.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActionHeader;

class ActorStateEscape : public ActorStateBehaviour {
 public:
  ActorStateEscape() { DeclareNoFrameWork<ActorStateEscape>(); }
};

}  // namespace Battle
