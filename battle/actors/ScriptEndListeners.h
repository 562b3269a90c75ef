#pragma once
// A state's pair of listeners on its actor's script end (finish and cancel alike), added at each
// entry and taken off at the exit.
#include <cstdint>

#include "battle/actors/ListenerEvent.h"

namespace Battle {

class ActionHeader;

// The last entry's pair goes by its tickets when that entry was the only one since the last exit
// that found the events; otherwise by the state's key, which drops every pair it added.
template <class State>
class ScriptEndListeners {
 public:
  using Handler = void (State::*)(ActionHeader*);

  template <class Events>
  void Add(Events& events, State* state, Handler handler) {
    ++entries_;
    finish_ = events.onFinishScript().AddOnce(state, handler);
    cancel_ = events.onCancelScript().AddOnce(state, handler);
  }

  template <class Events>
  void Remove(Events& events, State* state, Handler handler) {
    if (entries_ == 1) {
      events.onFinishScript().Remove(finish_);
      events.onCancelScript().Remove(cancel_);
    } else {
      events.onFinishScript().Remove(state, handler);
      events.onCancelScript().Remove(state, handler);
    }
    entries_ = 0;
  }

 private:
  ListenerEvent<ActionHeader*>::Ticket finish_;
  ListenerEvent<ActionHeader*>::Ticket cancel_;
  int32_t entries_ = 0;
};

}  // namespace Battle
