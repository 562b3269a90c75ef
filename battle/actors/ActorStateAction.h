#pragma once
// Acting: back to idle when the action script ends or is cut.
#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/MotionState.h"
#include "battle/actors/ScriptEndListeners.h"

namespace Battle {

class ActionHeader;

class ActorStateAction : public ActorStateBehaviour {
 public:
  ActorStateAction() { DeclareNoFrameWork<ActorStateAction>(); }
  void OnStateEnter() override;
  void OnStateExit() override;

 private:
  void OnFinishScript(ActionHeader* header);

  ScriptEndListeners<ActorStateAction> scriptEnd_;
};

}  // namespace Battle
