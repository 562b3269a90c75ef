#pragma once
// Acting: back to idle when the action script ends or is cut.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/ListenerEvent.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActionHeader;

class ActorStateAction : public ActorStateBehaviour {
 public:
  ActorStateAction() { DeclareNoFrameWork<ActorStateAction>(); }
  void OnStateEnter() override;
  void OnStateExit() override;

 private:
  void OnFinishScript(ActionHeader* header);

  // The two listeners of the last entry, taken off by their tickets when that entry was the
  // only one since the last exit that found the events; otherwise by their keys, which drops
  // every registration.
  ListenerEvent<ActionHeader*>::Ticket finishTicket_;
  ListenerEvent<ActionHeader*>::Ticket cancelTicket_;
  int32_t entries_ = 0;
};

}  // namespace Battle
