#pragma once
// Brings a revived actor back: waits for the revival script and returns the actor to Idle.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/ListenerEvent.h"

namespace Battle {

class ActionHeader;

class ActorStateRevive : public ActorStateBehaviour {
 public:
  void OnStateEnter() override;
  void OnStateExit() override;

 private:
  void OnFinishScript(ActionHeader* script);

  // The two listeners of the last entry, taken off by their tickets when that entry was the
  // only one since the last exit that found the events; otherwise by their keys, which drops
  // every registration.
  ListenerEvent<ActionHeader*>::Ticket finishTicket_;
  ListenerEvent<ActionHeader*>::Ticket cancelTicket_;
  int32_t entries_ = 0;
};

}  // namespace Battle
