#pragma once
// Routes the events of an action script to the receivers on its object by the exact type of
// the event's argument record, and carries the script notifications. The receivers are found
// once, when the dispatcher is created.
#include <typeindex>
#include <unordered_map>

#include "battle/presentation/ActionEvents.h"
#include "battle/presentation/IActionEventReceiver.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace Battle {

class ActionEventDispatcher : public engine::Behaviour {
 public:
  using ActionScriptHandler = engine::Event<ActionScript*>;
  using ActionEventHandler = engine::Event<ActionScript*, IActionEventArgs&, const IActionEvent&, float>;

  ActionScriptHandler& onStartScript() { return onStartScript_; }
  ActionScriptHandler& onFinishScript() { return onFinishScript_; }
  ActionScriptHandler& onCancelScript() { return onCancelScript_; }

  void SendStartScript(ActionScript* script) const { onStartScript_.Invoke(script); }
  void SendFinishScript(ActionScript* script) const { onFinishScript_.Invoke(script); }
  void SendCancelScript(ActionScript* script) const { onCancelScript_.Invoke(script); }

  // Calls every handler of the event's argument type, in registration order; nothing when
  // the type has none.
  void HandleEvent(ActionScript* script, const IActionEvent& actionEvent, float time) const;

  // Chained after the handlers the type already has.
  template <class TArgs>
  void AddHandler(std::function<void(ActionScript*, TArgs&, const IActionEvent&, float)> handler) {
    handlers_[std::type_index(typeid(TArgs))].Add(
        [handler = std::move(handler)](ActionScript* s, IActionEventArgs& e, const IActionEvent& ae, float t) {
          handler(s, static_cast<TArgs&>(e), ae, t);
        });
  }

 protected:
  void Awake() override;

 private:
  ActionScriptHandler onStartScript_;
  ActionScriptHandler onFinishScript_;
  ActionScriptHandler onCancelScript_;
  std::unordered_map<std::type_index, ActionEventHandler> handlers_;
};

}  // namespace Battle
