#pragma once
// Waits for a step to finish.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActionHeader;

class ActorStateStepWait : public ActorStateBehaviour {
 public:
  ActorStateStepWait() { DeclareNoFrameWork<ActorStateStepWait>(); }
  void OnStateEnter() override;
  void OnStateExit() override;

 private:
  void OnStepFinish();
};

}  // namespace Battle
