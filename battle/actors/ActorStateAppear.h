#pragma once
// The entrance of a boss: everybody else hidden until its appear script ends.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActionHeader;

class ActorStateAppear : public ActorStateBehaviour {
 public:
  ActorStateAppear() { DeclareNoFrameWork<ActorStateAppear>(); }
  void OnStateEnter() override;
  void OnStateExit() override;

 private:
  void OnFinishScript(ActionHeader* header);
};

}  // namespace Battle
