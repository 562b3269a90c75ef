#pragma once
// Brings a revived actor back: waits for the revival script and returns the actor to Idle.
#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/ScriptEndListeners.h"

namespace Battle {

class ActionHeader;

class ActorStateRevive : public ActorStateBehaviour {
 public:
  void OnStateEnter() override;
  void OnStateExit() override;

 private:
  void OnFinishScript(ActionHeader* script);

  ScriptEndListeners<ActorStateRevive> scriptEnd_;
};

}  // namespace Battle
